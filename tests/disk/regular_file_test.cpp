/*
 * Checks which paths ReadRegularFile and FileExists accept and the exact words of each refusal,
 * then how unprintable bytes are shown in such messages. ReadFailure turns a thrown FileError into
 * its text, so one table can hold every refused kind of file.
 */
#include "disk/escaped_text.h"
#include "disk/file_error.h"
#include "disk/regular_file.h"
#include "file_probe.h"
#include "files/scratch_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t Limit = 1000;

// An empty result means the read succeeded, so it can't match an expected message.
std::string ReadFailure(const std::string& path)
{
    try {
        ReadRegularFile(path, Limit);
        return "";
    } catch (const FileError& e) {
        return e.what();
    }
}

class RegularFileTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
};

TEST_F(RegularFileTest, OnlyARegularFileIsReadAndAFailureSaysWhy)
{
    // A plain blocking open of a FIFO without a writer would wait forever, so this case also shows
    // that the read returns.
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);
    fs::create_directory("folder");
    // /dev/zero has no end, so it must be refused by its kind and not by reading up to the limit.
    fs::create_symlink("/dev/zero", "device");
    fs::create_symlink("missing", "dangling");
    WriteBytes("large", std::string(Limit + 1, 'x'));
    const struct {
        const char* path;
        const char* says;
    } cases[] = {
        {"missing", "cannot open missing: not found"},
        {"dangling", "cannot open dangling: not found"},
        {"fifo", "cannot open fifo: it is a FIFO, not a regular file"},
        {"folder", "cannot open folder: it is a folder"},
        {"device", "cannot open device: it is a device, not a regular file"},
        {"large", "cannot read large: 1001 bytes, more than the 1000 bytes such a file can have"},
        {"line\nbreak", "cannot open line\\x0Abreak: not found"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadFailure(c.path), c.says);

    // Exactly Limit bytes still pass; the file above was one byte over.
    WriteBytes("fits", std::string(Limit, 'x'));
    EXPECT_EQ(ReadRegularFile("fits", Limit).size(), Limit);
    fs::create_symlink("fits", "link");
    EXPECT_EQ(ReadRegularFile("link", Limit).size(), Limit);
}

// Only absence answers no; a look that fails otherwise is an error to report,
// never taken for a missing file.
TEST_F(RegularFileTest, FileExistsSaysNoOnlyWhenNothingIsThere)
{
    WriteBytes("file", "text");
    fs::create_directory("folder");
    fs::create_symlink("file", "link");
    fs::create_symlink("missing", "dangling");
    for (const char* present : {"file", "folder", "link"})
        EXPECT_TRUE(FileExists(present)) << present;
    // A link counts by its target, and a path below a regular file counts as absent too.
    for (const char* absent : {"missing", "dangling", "file/below"})
        EXPECT_FALSE(FileExists(absent)) << absent;
    // Longer than a Linux path may be, so the lookup itself fails.
    EXPECT_THROW(FileExists(std::string(5000, 'x')), FileError);
}

TEST_F(RegularFileTest, AFileWithoutReadPermissionSaysSo)
{
    // Permission bits don't stop root from reading.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    WriteBytes("private", "text");
    ASSERT_EQ(::chmod("private", 0), 0);
    EXPECT_EQ(ReadFailure("private"), "cannot open private: no permission");
}

TEST(QuotedExcerptTest, QuotesAShortEscapedExcerpt)
{
    EXPECT_EQ(QuotedExcerpt("abc"), "\"abc\"");
    // The length is given because the text holds a NUL. Quote and backslash are escaped too, so a
    // closing quote can't be mistaken for content.
    EXPECT_EQ(QuotedExcerpt(std::string_view("a\0b\xA0\"\\", 6)), "\"a\\x00b\\xA0\\x22\\x5C\"");
    EXPECT_EQ(QuotedExcerpt(std::string(100'000'000, '7')), "\"" + std::string(MaxQuotedBytes, '7') + "\"...");
    EXPECT_EQ(PrintablePath("日本/a\tb"), "日本/a\\x09b");
}

}  // namespace
}  // namespace qv::test
