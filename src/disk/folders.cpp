#include "disk/folders.h"

#include "disk/file_error.h"
#include "disk/regular_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace qv {

namespace {

FileError FolderError(const std::filesystem::path& folder, int error)
{
    return FileError(FileAction::MakeFolder, folder, error == ENOTDIR ? "something else of that name is in the way"
                                                                      : OpenFailure(error),
                     error);
}

// 0 when the folder is there, or the errno of why it is not.
int FolderState(const std::filesystem::path& folder)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0)
        return errno;
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

void MakeFolders(const std::string& path)
{
    std::filesystem::path folder;
    for (const std::filesystem::path& part : std::filesystem::path(path)) {
        folder /= part;
        if (part.empty())
            continue;   // after a closing slash
        int state = FolderState(folder);
        // Another program may make it between the look and the mkdir.
        if (state == ENOENT && ::mkdir(folder.c_str(), 0777) != 0)
            state = errno == EEXIST ? FolderState(folder) : errno;
        else if (state == ENOENT)
            state = 0;
        if (state != 0)
            throw FolderError(folder, state);
    }
}

}  // namespace qv
