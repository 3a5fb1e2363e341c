/*
 * Takes the -o value, refuses an empty name and checks the save target before the caller starts
 * its work.
 */
#include "tool/output_file.h"

#include "disk/safe_save.h"

namespace qv {

std::optional<std::string> CheckedOutputFile(const CommandLine& line)
{
    const std::optional<std::string> target = line.Value("-o");
    if (target && target->empty())
        throw UsageError("-o needs a file name, not an empty one");
    if (target)
        CheckSaveTarget(*target);
    return target;
}

}  // namespace qv
