#include "disk/safe_save.h"

#include "disk/file_error.h"
#include "disk/random_name.h"
#include "disk/regular_file.h"
#include "disk/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace qv {

namespace {

// As the system resolves paths.
constexpr int MaxLinkHops = 40;
constexpr int TemporaryNameTries = 100;
// Short enough for any folder's name limit, random enough that leftovers
// of interrupted saves never exhaust the names.
constexpr std::string_view TemporaryPrefix = ".qv-";
constexpr std::size_t TemporaryRandomChars = 10;
constexpr const char* NoFolder = "its folder was not found";

FileError SaveError(const std::string& path, const std::string& why)
{
    return FileError(FileAction::Save, path, why);
}

// The path with every symbolic link followed, also to a target that does
// not exist yet.
std::filesystem::path FinalTarget(const std::string& path)
{
    std::filesystem::path target = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return target;
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error)
            throw SaveError(path, error.message());
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    throw SaveError(path, std::strerror(ELOOP));
}

std::string TemporaryName(std::mt19937_64& random)
{
    return std::string(TemporaryPrefix) + RandomNamePart(random, TemporaryRandomChars);
}

bool IsTemporaryName(std::string_view name)
{
    return name.size() == TemporaryPrefix.size() + TemporaryRandomChars && name.starts_with(TemporaryPrefix) &&
           name.find_first_not_of(RandomNameAlphabet, TemporaryPrefix.size()) == std::string_view::npos;
}

// A new file in the folder, created with mode less the umask; errno tells
// why there is none.
UniqueFd CreateTemporary(const std::filesystem::path& folder, mode_t mode, std::filesystem::path& name,
                         const SaveCalls& calls)
{
    std::mt19937_64 random(std::random_device{}());
    for (int n = 0; n < TemporaryNameTries; ++n) {
        name = folder / TemporaryName(random);
        UniqueFd fd(calls.Create(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (fd || errno != EEXIST)
            return fd;
    }
    return UniqueFd();
}

// 0 or the errno of the first failure.
int WriteAll(int fd, std::string_view content, const SaveCalls& calls)
{
    while (!content.empty()) {
        const ssize_t written = calls.Write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        content.remove_prefix(std::size_t(written));
    }
    return 0;
}

// Writes, flushes and closes; 0 or the errno of the first failure.
int WriteAndClose(UniqueFd fd, std::string_view content, const SaveCalls& calls, bool truncate)
{
    int error = WriteAll(fd.Get(), content, calls);
    if (error == 0 && truncate && ::ftruncate(fd.Get(), off_t(content.size())) != 0)
        error = errno;
    if (error == 0 && calls.Sync(fd.Get()) != 0)
        error = errno;
    if (calls.Close(fd.Release()) != 0 && error == 0)
        error = errno;
    return error;
}

bool GiveTo(int fd, uid_t owner, gid_t group)
{
    return ::fchown(fd, owner, group) == 0;
}

void KeepOwnerAndMode(int fd, const struct stat& old)
{
    // Only root may give a file away; a member may still pass on the
    // group. What the system refuses stays as the save made it.
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && !GiveTo(fd, old.st_uid, old.st_gid))
        GiveTo(fd, uid_t(-1), old.st_gid);
    // After the owner, whose change clears set-id bits.
    ::fchmod(fd, old.st_mode & 07777);
}

// Root may write anything, so the mode bits decide as well; "" when the
// file may be written.
std::string WhyReadOnly(const std::filesystem::path& target, mode_t mode)
{
    if ((mode & 0222) == 0)
        return "it is read-only";
    if (::access(target.c_str(), W_OK) != 0)
        return errno == EACCES ? "it is read-only" : std::strerror(errno);
    return "";
}

void SyncFolder(const std::filesystem::path& folder, const std::string& path)
{
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be read or synced as such (some file systems)
    // has nothing more to flush that we could reach.
    if (fd && ::fsync(fd.Get()) != 0 && errno != EINVAL && errno != EROFS)
        throw SaveError(path, std::strerror(errno));
}

void WriteInPlace(const std::string& path, const std::filesystem::path& target, std::string_view content,
                  const SaveCalls& calls)
{
    UniqueFd fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd)
        throw SaveError(path, OpenFailure(errno));
    if (const int error = WriteAndClose(std::move(fd), content, calls, true))
        throw SaveError(path, std::strerror(error));
}

// The file a save of path writes, with what it holds now.
struct SaveTarget {
    std::filesystem::path File;
    std::filesystem::path Folder;
    bool Exists = false;
    struct stat Old {};
};

enum class Links { Follow, Replace };

SaveTarget ExaminedTarget(const std::string& path, Links links)
{
    SaveTarget target;
    const bool follow = links == Links::Follow;
    target.File = follow ? FinalTarget(path) : std::filesystem::path(path);
    target.Folder = target.File.has_parent_path() ? target.File.parent_path() : ".";
    const int found = follow ? ::stat(target.File.c_str(), &target.Old) : ::lstat(target.File.c_str(), &target.Old);
    if (found != 0 && errno != ENOENT)
        throw SaveError(path, OpenFailure(errno));
    // A link that is not followed is no file to keep: the rename puts the
    // file in its place.
    target.Exists = found == 0 && !S_ISLNK(target.Old.st_mode);
    if (target.Exists && !S_ISREG(target.Old.st_mode))
        throw SaveError(path, NotRegularReason(target.Old.st_mode));
    if (const std::string why = target.Exists ? WhyReadOnly(target.File, target.Old.st_mode) : ""; !why.empty())
        throw SaveError(path, why);
    return target;
}

void SaveTo(const SaveTarget& examined, const std::string& path, std::string_view content, const SaveCalls& calls)
{
    const std::filesystem::path& target = examined.File;
    const std::filesystem::path& folder = examined.Folder;
    const bool exists = examined.Exists;
    const struct stat& old = examined.Old;
    std::filesystem::path temporary;
    UniqueFd fd = CreateTemporary(folder, exists ? 0600 : 0666, temporary, calls);
    if (!fd && exists && (errno == EACCES || errno == EPERM))
        return WriteInPlace(path, target, content, calls);
    if (!fd)
        throw SaveError(path, errno == EEXIST   ? "no free name for a temporary file"
                              : errno == ENOENT ? NoFolder
                                                : OpenFailure(errno));

    if (exists)
        KeepOwnerAndMode(fd.Get(), old);
    int error = WriteAndClose(std::move(fd), content, calls, false);
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        throw SaveError(path, std::strerror(error));
    }
    SyncFolder(folder, path);
}

}  // namespace

int OpenWithMode(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

void CheckSaveTarget(const std::string& path)
{
    const SaveTarget target = ExaminedTarget(path, Links::Follow);
    if (::access(target.Folder.c_str(), F_OK) != 0)
        throw SaveError(path, NoFolder);
    // A writable file in a closed folder is written in place.
    if (!target.Exists && ::access(target.Folder.c_str(), W_OK | X_OK) != 0)
        throw SaveError(path, OpenFailure(errno));
}

void SaveFileContent(const std::string& path, std::string_view content, const SaveCalls& calls)
{
    SaveTo(ExaminedTarget(path, Links::Follow), path, content, calls);
}

void SaveOwnFileContent(const std::string& path, std::string_view content, const SaveCalls& calls)
{
    SaveTo(ExaminedTarget(path, Links::Replace), path, content, calls);
}

void RemoveLeftoverTemporaries(const std::string& folder, std::chrono::seconds age)
{
    const auto before = std::filesystem::file_time_type::clock::now() - age;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!IsTemporaryName(entry->path().filename().native()))
            continue;
        std::error_code failed;
        const bool regular = entry->symlink_status(failed).type() == std::filesystem::file_type::regular;
        const auto changed = entry->last_write_time(failed);
        if (!failed && regular && changed < before)
            std::filesystem::remove(entry->path(), failed);
    }
}

}  // namespace qv
