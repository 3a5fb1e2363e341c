#include "tool/output_file.h"

#include "disk/safe_save.h"

namespace qv {

std::optional<std::string> CheckedOutputFile(const CommandLine& line)
{
    const std::optional<std::string> target = line.Value("-o");
    if (target)
        CheckSaveTarget(*target);
    return target;
}

}  // namespace qv
