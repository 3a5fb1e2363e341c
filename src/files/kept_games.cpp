/*
 * Keeps games in progress as single files in one folder and finds them again by name.
 * NewKeptGamePath makes the path that KeepGame, KeptGamesToOffer and TakeKeptGame expect as
 * ownPath. A path from the list goes to ReadKeptGame and then to TakeKeptGame, DiscardKeptGame or
 * SetAside. No state is held here: the folder itself is what windows share, so a listed path may
 * be gone by the time it is used.
 */
#include "files/kept_games.h"

#include "disk/file_error.h"
#include "disk/folders.h"
#include "disk/random_name.h"
#include "disk/safe_save.h"
#include "files/text_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace qv {

namespace {

constexpr std::string_view Prefix = "game-";
constexpr std::string_view Extension = ".txt";
constexpr std::size_t RandomChars = 10;
// A save still under way is seconds old; what an interrupted one left is
// older than this.
constexpr std::chrono::minutes LeftoverAge{5};

bool IsKeptGameName(std::string_view name)
{
    // The length must be strictly greater, so that "game-.txt", with nothing between the two
    // parts, is refused.
    return name.size() > Prefix.size() + Extension.size() && name.starts_with(Prefix) && name.ends_with(Extension);
}

}  // namespace

std::string NewKeptGameName()
{
    std::mt19937_64 random(std::random_device{}());
    return std::string(Prefix) + RandomNamePart(random, RandomChars) + std::string(Extension);
}

std::vector<std::string> KeptGameFiles(const std::string& folder)
{
    struct Found {
        std::filesystem::file_time_type Time;
        std::string Path;
    };
    std::vector<Found> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code failed;
        // symlink_status looks at the link itself, so a link to a regular file does not count as
        // one. An entry whose time cannot be read, as when it vanishes during the scan, is skipped
        // without ending the loop.
        const bool regular = entry->symlink_status(failed).type() == std::filesystem::file_type::regular;
        const auto time = entry->last_write_time(failed);
        if (!failed && regular && IsKeptGameName(entry->path().filename().native()))
            found.push_back({time, entry->path().native()});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.Time > b.Time; });
    std::vector<std::string> paths;
    std::transform(found.begin(), found.end(), std::back_inserter(paths), [](const Found& f) { return f.Path; });
    return paths;
}

bool TakeKeptGame(const std::string& path, const std::string& ownPath)
{
    std::error_code error;
    // On a POSIX system the rename is one step, so of two windows after the same game only one
    // succeeds. A file already at ownPath is replaced.
    std::filesystem::rename(path, ownPath, error);
    return !error;
}

std::string SetAside(const std::string& path)
{
    // "game-x.txt.bad" no longer ends in the extension, so KeptGameFiles passes over it.
    const std::string aside = path + ".bad";
    std::error_code ignored;
    std::filesystem::rename(path, aside, ignored);
    return aside;
}

void DiscardKeptGame(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

std::string NewKeptGamePath(const std::string& folder)
{
    return (std::filesystem::path(folder) / NewKeptGameName()).string();
}

void KeepGame(const std::string& ownPath, const std::optional<std::string>& text)
{
    if (!text) {
        // Nothing to remove where the folder is missing or no folder.
        if (::unlink(ownPath.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
            throw FileError(FileAction::Save, ownPath, std::strerror(errno), errno);
        return;
    }
    MakeFolders(std::filesystem::path(ownPath).parent_path());
    SaveOwnFileContent(ownPath, *text);
}

std::vector<std::string> KeptGamesToOffer(const std::string& ownPath)
{
    const std::string folder = std::filesystem::path(ownPath).parent_path();
    RemoveLeftoverTemporaries(folder, LeftoverAge);
    return KeptGameFiles(folder);
}

GameInProgress ReadKeptGame(const std::string& path)
{
    return ReadGameInProgress(LoadTextLines(path));
}

}  // namespace qv
