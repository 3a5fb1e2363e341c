/*
 * Checks the text form of a board and its saving to disk. The text tests build a board, where
 * needed set nodes or log entries by hand, and compare the output of PuzzleText with literal
 * drawings. The file tests save inside a scratch directory, then look at the target, its
 * neighbours and the unsaved flag.
 */
#include "board_equality.h"
#include "disk/safe_save.h"
#include "files/file_errors.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"
#include "model/board_fixture.h"
#include "puzzle_lines.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv::test {
namespace {

// Element 0 is the header and element i + 1 is node row i, so cell row 1 is element 2. Line ends
// are lost in the split.
std::vector<std::string> TextLines(const Board& board, std::int32_t seconds = 0, bool withLog = false)
{
    return SplitLines(PuzzleText(board, seconds, withLog));
}

TEST(PuzzleTextTest, WritesTheExampleWithCrLfAfterEveryLine)
{
    RecordingObserver observer;
    const auto board = MakeExampleBoard(observer);
    EXPECT_EQ(PuzzleText(*board, 0, false), WithLineEnds(ExampleLines));
}

TEST(PuzzleTextTest, GivenNumbersAsHexDigitsAndPlayersNumbersAsBlanks)
{
    RecordingObserver observer;
    const auto board = MakeBoard(observer, {"abc"}, {"C.."});
    board->AppMode = Mode::Play;
    board->PlaceNumber(1, 2, 1);
    EXPECT_EQ(TextLines(*board)[2], "|C| | |");
}

TEST(PuzzleTextTest, WritesThePlayLogWithWideningFields)
{
    RecordingObserver observer;
    const auto board = MakeBoard(observer, std::vector<std::string>(17, std::string(17, 'a')));
    const std::vector<MoveEntry> moves{{15, 2, 0, 4}, {15, 3, 0, 1}, {9, 17, 1, 0}};
    // Log entries start at slot 1. The third value of an entry is not written: {9, 17, 1, 0} gives
    // 9, 17 and 0.
    std::copy(moves.begin(), moves.end(), board->MoveLog.begin() + 1);
    board->MoveCount = 3;
    const auto lines = TextLines(*board, 125, true);
    EXPECT_EQ(std::vector(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"   3 125", "  15   2   4", "  15   3   1", "   9  17   0"}));

    board->MoveCount = 0;
    EXPECT_EQ(TextLines(*board, 0, true).back(), "   0 0");

    // A count over four digits widens its field instead of being cut. Element 36 follows one
    // header line and 2 * 17 + 1 = 35 grid lines.
    board->MoveCount = 12345;
    EXPECT_EQ(TextLines(*board, 1234567, true)[36], "12345 1234567");
}

// The separator below the first row of a 2 x 3 board with one horizontal
// edge made thick.
TEST(PuzzleTextTest, CornersFollowTheJunctionRule)
{
    struct Case {
        const char* what;
        int thickEdgeColumn;
        const char* separator;
    };
    // An inner corner is a dash when the thick edge lies to its left and a blank when it lies to
    // its right: with the edge in column 3, node 4 is drawn and node 2 is not.
    const Case cases[] = {
        {"a thick line ending from the left", 1, "+--   |"},
        {"a thick line starting to the right", 3, "|  -- |"},
        {"a thick line reaching the frame", 5, "|    -+"},
    };
    for (const Case& c : cases) {
        NullBoardObserver observer;
        Board board(observer);
        board.SetSize(2, 3);
        board.ResetGrid();
        board.BoardGrid[2][c.thickEdgeColumn].Style = 2;
        EXPECT_EQ(TextLines(board)[3], c.separator) << c.what;
    }
}

TEST(PuzzleTextTest, NodesBeyondASmallerBoardDoNotJoinItsFrame)
{
    NullBoardObserver observer;
    auto board = std::make_unique<Board>(observer);
    board->SetSize(50, 64);
    board->ResetGrid();
    // The smaller reset rewrites only nodes 0 to 20 each way, so thick nodes remain from 21 on. A
    // writer that looked at them would put false junctions on the right and bottom frame.
    for (auto& row : board->BoardGrid)
        for (GridNode& node : row)
            node.Style = 2;
    board->SetSize(10, 10);
    board->ResetGrid();
    for (int i = 1; i < 20; i += 2)
        board->BoardGrid[i][10].Style = 2;
    const auto lines = TextLines(*board);
    EXPECT_EQ(lines[2], "|         |         |");
    EXPECT_EQ(lines[3], "|         |         |");
    EXPECT_EQ(lines[21], "+---------+---------+");
}

// Member order matters: the scratch directory is entered first and left last, and the observer
// must exist before the board built on it.
class WritePuzzleFileTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    RecordingObserver observer;
    std::unique_ptr<Board> board = MakeExampleBoard(observer);
    GameState state;

    void SetUp() override { state.UnsavedChanges = true; }
};

TEST_F(WritePuzzleFileTest, ReplacesTheFileAndClearsUnsavedChanges)
{
    SaveFileContent("puzzle.txt", "old");
    SaveFileContent("puzzle.txt.tmp", "left over by a crash");
    WritePuzzleFile(*board, state, "puzzle.txt", false);
    EXPECT_EQ(LoadTextLines("puzzle.txt"), ExampleLines);
    EXPECT_EQ(LoadTextLines("puzzle.txt.tmp"), std::vector<std::string>{"left over by a crash"});
    EXPECT_FALSE(state.UnsavedChanges);
}

TEST_F(WritePuzzleFileTest, AFailedSaveKeepsTheOldFileAndUnsavedChanges)
{
    // A directory in the target's place makes the save fail although the path exists.
    std::filesystem::create_directory("puzzle.txt");
    SaveFileContent("puzzle.txt/keep", "kept");
    try {
        WritePuzzleFile(*board, state, "puzzle.txt", false);
        ADD_FAILURE() << "saved over a directory";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("puzzle.txt"), std::string::npos) << e.what();
    }
    EXPECT_THROW(WritePuzzleFile(*board, state, "no/such/dir/puzzle.txt", false), FileError);
    EXPECT_TRUE(state.UnsavedChanges);
    EXPECT_EQ(LoadTextLines("puzzle.txt/keep"), std::vector<std::string>{"kept"});
    // Just the directory is left, so neither failed save leaves a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace qv::test
