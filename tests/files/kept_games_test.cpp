/*
 * Checks the folder of unfinished games, one file to a window, against real files. A window picks
 * a name of its own, keeps its game under it or removes it, and a later start lists what is left
 * and takes a game over by renaming it. The tests work with relative paths, and set the files'
 * ages by hand.
 */
#include "files/kept_games.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class KeptGamesTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;

    // Sets the file's time back by the given age, so that the order by time does not depend on how
    // fast the files are written.
    static void Write(const char* name, fs::file_time_type::duration age)
    {
        std::ofstream(name) << "game";
        fs::last_write_time(name, fs::file_time_type::clock::now() - age);
    }
};

TEST_F(KeptGamesTest, NewWindowsGetNamesOfTheirOwn)
{
    const std::string first = NewKeptGameName();
    const std::string second = NewKeptGameName();
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second}) {
        EXPECT_TRUE(name.starts_with("game-") && name.ends_with(".txt")) << name;
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
    }
}

TEST_F(KeptGamesTest, AKeptGameMakesItsFolderAndIsRemovedOnlyWhereItIs)
{
    // A text is written, making the folders on the way; no text means removal. Having nothing to
    // remove is fine, but a folder in the game's place is an error.
    KeepGame("data/app/game-1.txt", "text");
    EXPECT_TRUE(fs::is_regular_file("data/app/game-1.txt"));
    KeepGame("data/app/game-1.txt", std::nullopt);
    EXPECT_FALSE(fs::exists("data/app/game-1.txt"));
    EXPECT_NO_THROW(KeepGame("data/app/game-1.txt", std::nullopt)) << "gone already";
    EXPECT_NO_THROW(KeepGame("missing/game-1.txt", std::nullopt)) << "no folder";
    std::ofstream("plain") << "a file, not a folder";
    EXPECT_NO_THROW(KeepGame("plain/game-1.txt", std::nullopt)) << "no folder there either";
    ASSERT_TRUE(fs::create_directory("game-2.txt"));
    EXPECT_ANY_THROW(KeepGame("game-2.txt", std::nullopt)) << "a folder where the game was";
}

// The one file that earlier versions kept is read too; what is set aside,
// a link and a folder are not games of ours.
TEST_F(KeptGamesTest, OurGamesNewestFirstAndNothingElse)
{
    // The files are made oldest first, which is also their alphabetical order, so only sorting by
    // time gives the expected list.
    Write("game-in-progress.txt", std::chrono::hours(3));
    Write("game-newer.txt", std::chrono::hours(1));
    Write("game-newest.txt", std::chrono::minutes(1));
    Write("game-old.txt.bad", std::chrono::minutes(2));
    Write("other.txt", std::chrono::minutes(2));
    fs::create_symlink("other.txt", "game-link.txt");
    fs::create_symlink("missing.txt", "game-dangling.txt");
    fs::create_directory("game-folder.txt");
    const std::vector<std::string> expected{"./game-newest.txt", "./game-newer.txt", "./game-in-progress.txt"};
    EXPECT_EQ(KeptGameFiles("."), expected);
    EXPECT_TRUE(KeptGameFiles("missing folder").empty());
}

TEST_F(KeptGamesTest, AGameIsTakenOnce)
{
    Write("game-a.txt", std::chrono::minutes(1));
    EXPECT_TRUE(TakeKeptGame("game-a.txt", "game-mine.txt"));
    // The first call moved the file away, so a second window gets false and no file of its own.
    EXPECT_FALSE(TakeKeptGame("game-a.txt", "game-yours.txt"));
    EXPECT_TRUE(fs::exists("game-mine.txt"));
    EXPECT_FALSE(fs::exists("game-yours.txt"));
}

}  // namespace
}  // namespace qv::test
