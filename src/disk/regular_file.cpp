/*
 * Opens and reads files while refusing whatever is not a regular file. OpenRegularFile checks the
 * type by path and again on the open descriptor; ReadOpenFile then reads from that descriptor up
 * to a size limit. System errors leave here as FileError carrying the caller's path and a reason
 * in words.
 */
#include "disk/regular_file.h"

#include "disk/file_error.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace qv {

namespace {

FileError OpenError(const std::string& path, const std::string& why)
{
    return FileError(FileAction::Open, path, why);
}

}  // namespace

std::string NotRegularReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISFIFO(mode))
        return "it is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a regular file";
    return "it is not a regular file";
}

std::string OpenFailure(int error)
{
    switch (error) {
    case ENOENT:
        return "not found";
    case EACCES:
    case EPERM:
        return "no permission";
    case EISDIR:
        return "it is a folder";
    default:
        return std::strerror(error);
    }
}

bool FileExists(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0)
        return true;
    // ENOTDIR means a part of the path above the name is not a folder, so nothing can be there
    // either.
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    throw OpenError(path, OpenFailure(errno));
}

UniqueFd OpenRegularFile(const std::string& path, int flags, mode_t mode)
{
    // A look before the open keeps devices closed; the look after it covers
    // a file swapped in between.
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0) {
        if (!S_ISREG(before.st_mode))
            throw OpenError(path, NotRegularReason(before.st_mode));
    } else if (errno != ENOENT || !(flags & O_CREAT)) {
        // A missing file gets past this look only with O_CREAT; any other failure ends here.
        throw OpenError(path, OpenFailure(errno));
    }
    // O_NONBLOCK keeps the open from hanging on a FIFO that took the file's place after the look,
    // and O_NOCTTY keeps a terminal from becoming the controlling one.
    UniqueFd fd(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode));
    if (!fd)
        throw OpenError(path, OpenFailure(errno));
    struct stat after {};
    if (::fstat(fd.Get(), &after) != 0)
        throw OpenError(path, std::strerror(errno));
    if (!S_ISREG(after.st_mode))
        throw OpenError(path, NotRegularReason(after.st_mode));
    return fd;
}

std::string ReadOpenFile(int fd, const std::string& path, std::size_t maxBytes)
{
    const auto readError = [&](const std::string& why) {
        return FileError(FileAction::Read, path, why);
    };
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw readError(std::strerror(errno));
    const auto tooLarge = [&](std::size_t size) {
        return readError(std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                         " bytes such a file can have");
    };
    if (std::size_t(status.st_size) > maxBytes)
        throw tooLarge(std::size_t(status.st_size));
    // One byte more than allowed tells a file that grew since.
    std::string text(std::size_t(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            // The buffer never exceeds maxBytes + 1, so a full buffer of that size proves the file
            // too large. The size reported is then what was read so far, not the whole file.
            if (text.size() > maxBytes)
                throw tooLarge(filled);
            // With a limit of 150 and a file of 100 bytes when examined, the buffer starts at 101
            // and, if the file grew, goes to 151 rather than 202. The extra byte at the start also
            // keeps the size above zero, so doubling works for a file reported as empty.
            text.resize(std::min(2 * text.size(), maxBytes + 1));
        }
        const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw readError(std::strerror(errno));
        // Only a read of 0 bytes marks the end; a short read just goes round again.
        if (got == 0)
            break;
        filled += std::size_t(got);
    }
    // Cuts off the unused zero bytes behind the content.
    text.resize(filled);
    return text;
}

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes)
{
    const UniqueFd fd = OpenRegularFile(path, O_RDONLY);
    return ReadOpenFile(fd.Get(), path, maxBytes);
}

}  // namespace qv
