#include "tool/output_check.h"

#include "files/file_errors.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace qv {

void CheckWritable(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_directory(path, error))
        throw FileError("cannot write " + path + ": it is a folder");
    const fs::path folder = fs::path(path).parent_path();
    // A save writes a new file beside the old one and renames it over.
    const std::string where = folder.empty() ? "." : folder.string();
    if (access(where.c_str(), W_OK | X_OK) != 0)
        throw FileError("cannot write " + path + ": " + std::strerror(errno));
}

}  // namespace qv
