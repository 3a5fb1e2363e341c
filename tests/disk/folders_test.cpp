/*
 * Checks that MakeFolders creates whole chains of folders, accepts those already there, and on
 * failure throws a FileError naming the part of the path that stopped it.
 */
#include "disk/file_error.h"
#include "disk/folders.h"
#include "file_probe.h"
#include "files/scratch_directory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class FoldersTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
};

TEST_F(FoldersTest, MissingFoldersAreMadeAndThoseThereAreKept)
{
    fs::create_directory("there");
    WriteBytes("there/file.txt", "kept");
    MakeFolders("there/a/b/c/");
    // The same chain again, now without the final slash: finding all of it present is no error.
    MakeFolders("there/a/b/c");
    MakeFolders(fs::absolute("there/a/d").string());
    EXPECT_TRUE(fs::is_directory("there/a/b/c"));
    EXPECT_TRUE(fs::is_directory("there/a/d"));
    EXPECT_EQ(ReadBytes("there/file.txt"), "kept");
}

// What stands in the way is named, with the system's reason.
TEST_F(FoldersTest, AFolderThatCannotBeMadeIsNamedWithItsReason)
{
    WriteBytes("file", "in the way");
    fs::create_symlink("nowhere", "dangling");
    const struct {
        const char* path;
        // Can be shorter than the path asked for: in file/data/app the regular file stops the walk
        // at its first part.
        const char* blocked;
        int code;
    } cases[] = {
        {"file/data/app", "file", ENOTDIR},
        {"file", "file", ENOTDIR},
        {"dangling/app", "dangling", ENOENT},
    };
    for (const auto& c : cases) {
        try {
            MakeFolders(c.path);
            ADD_FAILURE() << c.path << " was made";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Action, FileAction::MakeFolder) << c.path;
            EXPECT_EQ(e.Path, c.blocked) << c.path;
            EXPECT_EQ(e.Code, c.code) << c.path;
            // rfind from position 0 matches at the start alone, so the system's wording after the
            // colon stays free.
            EXPECT_EQ(std::string(e.what()).rfind(std::string("cannot create the folder ") + c.blocked + ": ", 0), 0u)
                << e.what();
        }
    }
    EXPECT_EQ(ReadBytes("file"), "in the way");
}

}  // namespace
}  // namespace qv::test
