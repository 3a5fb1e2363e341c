/*
 * Checks that a save puts the whole new content in place or leaves the old file as it was, with
 * its mode, owner and links kept. SaveCalls replaces single system calls by the failing ones
 * below, so each stage can fail without a broken disk, and SaveFailure turns the outcome into
 * text. The tests use relative paths and count the entries of ".", so they need the scratch
 * directory to be the working directory and to start empty.
 */
#include "disk/file_error.h"
#include "disk/safe_save.h"
#include "file_probe.h"
#include "files/scratch_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// What a save reports, "" when it succeeded.
std::string SaveFailure(const std::string& path, const std::string& content, const SaveCalls& calls = {})
{
    try {
        SaveFileContent(path, content, calls);
        return "";
    } catch (const FileError& e) {
        return e.what();
    }
}

// Counts direct entries, dangling links included; the iterator leaves out "." and "..".
std::size_t EntriesIn(const fs::path& folder)
{
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The kernel's own full disk.
ssize_t WriteToFullDevice(int, const void* data, std::size_t size)
{
    const int fd = ::open("/dev/full", O_WRONLY);
    const ssize_t written = ::write(fd, data, size);
    // close may change errno, and the save takes its reason from there.
    const int error = errno;
    ::close(fd);
    errno = error;
    return written;
}

// Takes half of every write until the disk is full.
ssize_t FillUp(int fd, const void* data, std::size_t size)
{
    // A short write is no error, so a caller that goes on with the rest asks for 1000, 500, 250
    // bytes and so on, until a single byte is left and the disk is full.
    if (size > 1)
        return ::write(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
}

// No progress and no errno: a save that simply tried again would loop forever. The table below
// expects it to be reported as a full disk.
ssize_t WriteNothing(int, const void*, std::size_t)
{
    return 0;
}

// Really closes the descriptor, so that the simulated failure leaks none, and sets errno last
// because close may change it.
int FailWithIoError(int fd)
{
    ::close(fd);
    errno = EIO;
    return -1;
}

int FailSync(int)
{
    errno = EIO;
    return -1;
}

// Stands for a folder in which the user may not create files.
int RefuseNewFiles(const char*, int, mode_t)
{
    errno = EACCES;
    return -1;
}

class SafeSaveTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
};

TEST_F(SafeSaveTest, AFailedWriteOrFlushKeepsTheOldFileAndSaysWhy)
{
    struct Case {
        const char* what;
        SaveCalls calls;
        const char* says;
    };
    // Each set differs from the default calls in one member, so a failure belongs to that one
    // stage.
    SaveCalls fullDevice, fillUp, nothing, sync, close;
    fullDevice.Write = WriteToFullDevice;
    fillUp.Write = FillUp;
    nothing.Write = WriteNothing;
    sync.Sync = FailSync;
    close.Close = FailWithIoError;
    const Case cases[] = {
        {"/dev/full", fullDevice, "No space left on device"},
        {"a disk that fills up midway", fillUp, "No space left on device"},
        {"a write that takes nothing", nothing, "No space left on device"},
        {"a failed flush", sync, "Input/output error"},
        {"a failed close", close, "Input/output error"},
    };
    const std::string old = "old content\r\n";
    WriteBytes("file.txt", old);
    // The cases share one file, so each also relies on the one before having left it whole.
    for (const Case& c : cases) {
        EXPECT_EQ(SaveFailure("file.txt", std::string(1000, 'x'), c.calls),
                  std::string("cannot save file.txt: ") + c.says)
            << c.what;
        EXPECT_EQ(ReadBytes("file.txt"), old) << c.what;
        EXPECT_EQ(EntriesIn("."), 1u) << c.what << ": a temporary file was left";
    }
}

TEST_F(SafeSaveTest, TheNewFileKeepsTheOldOnesModeAndOwner)
{
    // With the common umask 022 a file created with 0664 ends up as 0644, so this mode shows that
    // the bits are not left to the umask.
    for (const mode_t mode : {0600, 0640, 0755, 0664}) {
        WriteBytes("file.txt", "old");
        ASSERT_EQ(::chmod("file.txt", mode), 0);
        SaveFileContent("file.txt", "new");
        EXPECT_EQ(StatusOf("file.txt").st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadBytes("file.txt"), "new");
    }
    // The mode checks above have run by now; just the owner check is skipped.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another owner";
    // Neither id is root's own, so a new file that merely belonged to its creator would fail here.
    ASSERT_EQ(::chown("file.txt", 4321, 4322), 0);
    SaveFileContent("file.txt", "newer");
    EXPECT_EQ(StatusOf("file.txt").st_uid, 4321u);
    EXPECT_EQ(StatusOf("file.txt").st_gid, 4322u);
}

TEST_F(SafeSaveTest, ANewFileGetsTheUsualMode)
{
    // The umask belongs to the whole process, so it is put back before the check. 0666 without 022
    // gives 0644.
    const mode_t umask = ::umask(022);
    SaveFileContent("new.txt", "text");
    ::umask(umask);
    EXPECT_EQ(StatusOf("new.txt").st_mode & 07777, 0644u);
}

TEST_F(SafeSaveTest, AReadOnlyFileIsRefusedAndKept)
{
    WriteBytes("file.txt", "old");
    ASSERT_EQ(::chmod("file.txt", 0444), 0);
    // Replacing a file by a rename asks for permission on the folder alone, so the file's own bits
    // have to be looked at. The refusal is expected for root as well.
    EXPECT_EQ(SaveFailure("file.txt", "new"), "cannot save file.txt: it is read-only");
    EXPECT_EQ(ReadBytes("file.txt"), "old");
    EXPECT_EQ(StatusOf("file.txt").st_mode & 07777, 0444u);
}

TEST_F(SafeSaveTest, ALinkStaysALinkAndItsTargetIsWritten)
{
    fs::create_directory("real");
    WriteBytes("real/target.txt", "old");
    fs::create_symlink("real/target.txt", "link.txt");
    // A link's target is relative to the link's own folder, so this one leads through link.txt to
    // real/target.txt in two steps.
    fs::create_symlink("../link.txt", "real/chain.txt");
    fs::create_symlink("real/missing.txt", "dangling.txt");

    SaveFileContent("link.txt", "new");
    EXPECT_TRUE(fs::is_symlink("link.txt"));
    EXPECT_EQ(ReadBytes("real/target.txt"), "new");

    SaveFileContent("real/chain.txt", "newer");
    EXPECT_TRUE(fs::is_symlink("real/chain.txt"));
    EXPECT_EQ(ReadBytes("real/target.txt"), "newer");

    // A link to nothing yet is followed too: the save creates its target.
    SaveFileContent("dangling.txt", "created");
    EXPECT_TRUE(fs::is_symlink("dangling.txt"));
    EXPECT_EQ(ReadBytes("real/missing.txt"), "created");
}

// The program's own folder: a link placed there is never a way out of it.
TEST_F(SafeSaveTest, AnOwnFileReplacesALinkAndNeverWritesItsTarget)
{
    WriteBytes("outside.txt", "theirs");
    fs::create_symlink("outside.txt", "link.txt");
    fs::create_symlink("missing.txt", "dangling.txt");
    for (const char* path : {"link.txt", "dangling.txt"}) {
        SaveOwnFileContent(path, "ours");
        // symlink_status looks at the path itself; a plain is_regular_file would follow a link and
        // pass even if it were still there.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << path;
        EXPECT_EQ(ReadBytes(path), "ours") << path;
    }
    EXPECT_EQ(ReadBytes("outside.txt"), "theirs");
    EXPECT_FALSE(fs::exists("missing.txt"));
    // The two replaced links and outside.txt, with no temporary left over.
    EXPECT_EQ(EntriesIn("."), 3u);

    SaveOwnFileContent("link.txt", "ours again");
    EXPECT_EQ(ReadBytes("link.txt"), "ours again");
}

// Only our own temporaries, and only those no save is still writing.
TEST_F(SafeSaveTest, LeftoverTemporariesGoAndEverythingElseStays)
{
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // The first two names are .qv- and ten letters or digits. The others each miss that form: too
    // short, too long, no leading dot, a hyphen among the ten, or another name altogether.
    for (const char* name : {".qv-0123456789", ".qv-abcdefghiJ", ".qv-short", ".qv-0123456789x", "qv-0123456789",
                             ".qv-01234567-9", "game.txt"}) {
        WriteBytes(name, "left");
        fs::last_write_time(name, hourAgo);
    }
    // These three have the right form and must stay for other reasons: a file too fresh, a link,
    // though its target is old, and a folder, though old itself.
    WriteBytes(".qv-ABCDEFGHIJ", "being written");
    fs::create_symlink("game.txt", ".qv-KLMNOPQRST");
    fs::create_directory(".qv-UVWXYZabcd");
    fs::last_write_time(".qv-UVWXYZabcd", hourAgo);

    RemoveLeftoverTemporaries(".", std::chrono::minutes(5));
    EXPECT_FALSE(fs::exists(".qv-0123456789"));
    EXPECT_FALSE(fs::exists(".qv-abcdefghiJ"));
    for (const char* name : {".qv-short", ".qv-0123456789x", "qv-0123456789", ".qv-01234567-9", "game.txt",
                             ".qv-ABCDEFGHIJ", ".qv-KLMNOPQRST", ".qv-UVWXYZabcd"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(name))) << name;
    // A folder that isn't there holds nothing to remove, so it is no error.
    EXPECT_NO_THROW(RemoveLeftoverTemporaries("no such folder", std::chrono::minutes(5)));
}

TEST_F(SafeSaveTest, WhatIsNoRegularFileIsRefusedAndLeftAlone)
{
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);
    fs::create_directory("folder");
    fs::create_symlink("/dev/null", "device");
    const struct {
        const char* path;
        const char* says;
    } cases[] = {
        {"fifo", "it is a FIFO, not a regular file"},
        {"folder", "it is a folder"},
        {"device", "it is a device, not a regular file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveFailure(c.path, "new"), std::string("cannot save ") + c.path + ": " + c.says);
    // A save that renamed its new file over the path would have turned these into regular files.
    EXPECT_TRUE(fs::is_fifo("fifo"));
    EXPECT_TRUE(fs::is_symlink("device"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(EntriesIn("."), 3u);
}

TEST_F(SafeSaveTest, AFolderClosedToNewFilesStillLetsAWritableFileBeWritten)
{
    // Longer than the new text, so a save in place that failed to cut the file would leave
    // "newonger old content".
    WriteBytes("file.txt", "a longer old content");
    const ino_t inode = StatusOf("file.txt").st_ino;
    SaveCalls closedFolder;
    closedFolder.Create = RefuseNewFiles;
    SaveFileContent("file.txt", "new", closedFolder);
    EXPECT_EQ(ReadBytes("file.txt"), "new");
    // The same inode shows that the file was written in place and not replaced by another.
    EXPECT_EQ(StatusOf("file.txt").st_ino, inode);
    // Without an old file there is nothing to write into, so the refusal is reported.
    EXPECT_EQ(SaveFailure("other.txt", "new", closedFolder), "cannot save other.txt: no permission");

    if (::geteuid() == 0)
        GTEST_SKIP() << "root creates files in any folder";
    fs::create_directory("closed");
    WriteBytes("closed/file.txt", "old");
    fs::permissions("closed", fs::perms::owner_read | fs::perms::owner_exec);
    SaveFileContent("closed/file.txt", "new");
    // Entries can be removed from the folder again only once it is writable.
    fs::permissions("closed", fs::perms::owner_all);
    EXPECT_EQ(ReadBytes("closed/file.txt"), "new");
}

TEST_F(SafeSaveTest, TheLongestNameSavesAndLeftoversNeverBlockASave)
{
    // The name leaves no room for a suffix, so a temporary named after the file would be too long
    // to create.
    const std::string longest(NAME_MAX, 'n');
    SaveFileContent(longest, "first");
    SaveFileContent(longest, "second");
    EXPECT_EQ(ReadBytes(longest), "second");
    EXPECT_EQ(EntriesIn("."), 1u);

    // Leftovers of interrupted saves, named as the old saves named them.
    WriteBytes("file.txt", "old");
    WriteBytes("file.txt.tmp", "stale");
    // Together with file.txt.tmp this takes a hundred names.
    for (int n = 1; n < 100; ++n)
        WriteBytes("file.txt.tmp" + std::to_string(n), "stale");
    SaveFileContent("file.txt", "new");
    EXPECT_EQ(ReadBytes("file.txt"), "new");
}

}  // namespace
}  // namespace qv::test
