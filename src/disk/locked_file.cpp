/*
 * Opens a file, locks it and then checks that the path still names the file that was locked,
 * starting over if not. Content reads through the descriptor that holds the lock, not by opening
 * the path again.
 */
#include "disk/locked_file.h"

#include "disk/file_error.h"
#include "disk/regular_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace qv {

namespace {

bool SameFile(const struct stat& a, const struct stat& b)
{
    // An inode number is unique only within its device, so both must match.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// False when the file system has no such locks: the file is then used
// unlocked, as it always was.
bool Lock(int fd, int operation)
{
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

}  // namespace

LockedFile::LockedFile(const std::string& path, Access access) : path_(path)
{
    const int flags = access == Access::Update ? O_RDONLY | O_CREAT : O_RDONLY;
    const int operation = access == Access::Update ? LOCK_EX : LOCK_SH;
    for (;;) {
        fd_ = OpenRegularFile(path, flags);
        if (!Lock(fd_.Get(), operation))
            return;
        struct stat locked {};
        struct stat named {};
        if (::fstat(fd_.Get(), &locked) != 0)
            throw FileError(FileAction::Open, path, std::strerror(errno));
        // A path that no longer names anything also goes round again: Update then creates the
        // file, Read throws from the open.
        if (::stat(path.c_str(), &named) == 0 && SameFile(locked, named))
            return;
    }
}

std::string LockedFile::Content(std::size_t maxBytes) const
{
    // ReadOpenFile starts at the current offset, so without the rewind a second call would return
    // an empty string.
    if (::lseek(fd_.Get(), 0, SEEK_SET) != 0)
        throw FileError(FileAction::Read, path_, std::strerror(errno));
    return ReadOpenFile(fd_.Get(), path_, maxBytes);
}

}  // namespace qv
