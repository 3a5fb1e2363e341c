#include "board_equality.h"
#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"
#include "model/errors.h"
#include "puzzle_lines.h"
#include "recording_window.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The example board with two moves made: a 1 at (1, 1) and a 3 at (2, 1).
const std::vector<std::string> ExampleGameLines = Concat(ExampleLines, {"   2 125", "   1   1   1", "   2   1   3"});

class ReadPuzzleTextTest : public ::testing::Test {
protected:
    RecordingWindow window;
    std::unique_ptr<Board> board = std::make_unique<Board>(window);
    GameState state;

    void Read(const std::vector<std::string>& lines, bool withLog)
    {
        window.calls.clear();
        ReadPuzzleText(*board, state, window, lines, withLog);
    }
    std::vector<std::string> Written(bool withLog) const
    {
        return SplitLines(PuzzleText(*board, state.ElapsedSeconds, withLog));
    }
};

TEST_F(ReadPuzzleTextTest, ReadsThePuzzleInOrderAndWritesItBackUnchanged)
{
    board->CurrentNumber = 9;
    state.UnsavedChanges = true;
    Read(ExampleLines, false);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"FillNumberList 4", "FitBoard", "DrawBoard", "ProcessMessages",
                                                      "ButtonMask 267", "PanelTime    0分 0秒"}));
    EXPECT_EQ(Written(false), ExampleLines);
    EXPECT_EQ(board->RoomCount, 5);
    EXPECT_FALSE(board->Cell(1, 2).Editable);
    EXPECT_EQ(board->RoomOf(2, 2).Missing, NumberSet::Range(4) - NumberSet::Of(4));
    EXPECT_EQ(board->CurrentNumber, 1) << "the last given number in reading order";
    EXPECT_FALSE(state.UnsavedChanges);
}

TEST_F(ReadPuzzleTextTest, ReplaysThePlayLogInOrder)
{
    board->AppMode = Mode::Play;
    Read(ExampleGameLines, true);
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"FillNumberList 4", "FitBoard", "DrawBoard", "ProcessMessages", "Undo off",
                                        "DrawCell 1 1", "Undo on", "DrawCell 3 1", "Undo on", "ProcessMessages",
                                        "CheckCompletion", "ButtonMask 331", "PanelTime    2分 5秒"}));
    EXPECT_EQ(board->Cell(1, 1).Number, 1);
    EXPECT_EQ(board->Cell(2, 1).Number, 3);
    EXPECT_EQ(board->MoveCount, 2);
    EXPECT_EQ(board->CurrentNumber, 3);
    EXPECT_EQ(state.ElapsedBase, 125);
    EXPECT_EQ(state.ElapsedSeconds, 125);
    EXPECT_EQ(state.BestTime, 125);
    EXPECT_EQ(Written(true), ExampleGameLines);
}

TEST_F(ReadPuzzleTextTest, AMoveTheRulesRefuseIsSkipped)
{
    board->AppMode = Mode::Play;
    Read(Concat(ExampleLines, {"   3 0", "   1   2   5", "   1   1   1", "   1   2   7"}), true);
    EXPECT_EQ(board->Cell(1, 2).Number, 2);
    EXPECT_EQ(board->Cell(1, 1).Number, 1);
    EXPECT_EQ(board->MoveCount, 1);
    EXPECT_EQ(board->CurrentNumber, 7) << "the last move's number, placed or not";
}

TEST_F(ReadPuzzleTextTest, AnAnswerFileCompletesWithTheLoggedTimeAsBestTime)
{
    board->AppMode = Mode::Play;
    bool solvedAtCompletion = false;
    bool bestTimeIsLoggedTime = false;
    window.onCompletion = [&] {
        solvedAtCompletion = board->IsSolved();
        bestTimeIsLoggedTime = state.BestTime == 80 && state.ElapsedSeconds == 80;
    };
    state.BestTime = NoRecordTime;
    Read(Concat(ExampleLines, {"   9 80", "   1   1   1", "   2   1   3", "   2   2   1", "   3   2   3", "   3   3   2",
                               "   3   4   1", "   2   4   2", "   1   3   3", "   1   4   1"}),
         true);
    EXPECT_TRUE(solvedAtCompletion);
    EXPECT_TRUE(bestTimeIsLoggedTime) << "so that replaying a solved game stores no record";
}

// Which texts carry a play log, and what the clock shows afterwards.
TEST_F(ReadPuzzleTextTest, ThePlayLogIsReadOnlyWhenAskedForAndPresent)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool withLog;
        std::uint16_t mask;
        std::int32_t elapsed;
        int moves;
    };
    const Case cases[] = {
        {"a puzzle opened as a game", ExampleLines, true, 267, 77, 0},
        {"a game opened as a puzzle", ExampleGameLines, false, 267, 77, 0},
        {"one empty line after the grid", Concat(ExampleLines, {""}), true, 331, 0, 0},
        {"a game", ExampleGameLines, true, 331, 125, 2},
    };
    for (const Case& c : cases) {
        board->AppMode = Mode::Play;
        board->MoveCount = 5;
        state = GameState();
        state.ElapsedBase = state.ElapsedSeconds = state.BestTime = 77;
        Read(c.lines, c.withLog);
        EXPECT_EQ(window.calls.at(window.calls.size() - 2), "ButtonMask " + std::to_string(c.mask)) << c.what;
        EXPECT_EQ(state.ElapsedBase, c.elapsed) << c.what;
        EXPECT_EQ(state.ElapsedSeconds, c.elapsed) << c.what;
        EXPECT_EQ(state.BestTime, c.elapsed) << c.what;
        EXPECT_EQ(board->MoveCount, c.moves) << c.what;
        EXPECT_EQ(window.timeCaption, c.mask == 267 ? "   0分 0秒" : c.moves ? "   2分 5秒" : "   0分 0秒") << c.what;
    }
}

TEST_F(ReadPuzzleTextTest, CellCharactersAndTheCurrentNumber)
{
    struct Case {
        const char* what;
        const char* cells;
        int numberAtOne;
        int currentNumber;
        const char* written;
    };
    const Case cases[] = {
        {"a given 12", "|C| |", 12, 12, "|C| |"},
        {"a lower-case letter", "|5|a|", 5, 0, "|5| |"},
        {"no given number", "| | |", 0, 9, "| | |"},
    };
    for (const Case& c : cases) {
        board->CurrentNumber = 9;
        Read({"   1   2", "+-+-+", c.cells, "+-+-+"}, false);
        EXPECT_EQ(board->Cell(1, 1).Number, c.numberAtOne) << c.what;
        EXPECT_EQ(board->CurrentNumber, c.currentNumber) << c.what;
        EXPECT_EQ(Written(false)[2], c.written) << c.what;
    }
}

TEST_F(ReadPuzzleTextTest, ALongPlayLogWidensItsCountAndReadsBack)
{
    board->AppMode = Mode::Play;
    std::vector<std::string> lines{"   1   2", "+-+-+", "| | |", "+-+-+", "10001 3"};
    for (int n = 0; n < 10001; ++n)
        lines.push_back(n % 2 == 0 ? "   1   1   1" : "   1   1   0");
    Read(lines, true);
    EXPECT_EQ(board->MoveCount, 10001);
    EXPECT_EQ(board->Cell(1, 1).Number, 1);
    EXPECT_EQ(Written(true), lines);
}

std::vector<std::string> Replaced(std::vector<std::string> lines, std::size_t index, std::string line)
{
    lines.at(index) = std::move(line);
    return lines;
}

// A text that cannot be read names its line and leaves everything as it was.
TEST(ReadBadPuzzleTextTest, FailsNamingTheLineAndChangesNothing)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool overflow;
        int line;
    };
    const std::vector<std::string>& game = ExampleGameLines;
    const Case cases[] = {
        {"no text", {}, false, 1},
        {"zero rows", Replaced(game, 0, "   0   4"), false, 1},
        {"128 rows", Replaced(game, 0, " 128   4"), false, 1},
        {"999 columns", Replaced(game, 0, "   3 999"), false, 1},
        {"a size beyond 32 bits", Replaced(game, 0, "   3 99999999999"), true, 1},
        {"a missing grid line", std::vector(game.begin(), game.begin() + 7), false, 8},
        {"a short grid line", Replaced(game, 3, "| +-+-+ "), false, 4},
        {"F in a cell", Replaced(game, 2, "|  F|   |"), false, 3},
        {"an asterisk in a cell", Replaced(game, 2, "|* 2|   |"), false, 3},
        {"a byte beyond ASCII in a cell", Replaced(game, 2, "|\xe9 2|   |"), false, 3},
        {"a move below the board", Replaced(game, 9, "   4   1   1"), false, 10},
        {"a move in column 0", Replaced(game, 10, "   1   0   1"), false, 11},
        {"a move without a column", Replaced(game, 10, "   1"), false, 11},
        {"a move of 15", Replaced(game, 9, "   1   1   F"), false, 10},
        {"a move beyond 32 bits", Replaced(game, 9, "99999999999   1   1"), true, 10},
        {"more moves than lines", Replaced(game, 8, "   3 125"), false, 9},
        {"seconds beyond 32 bits", Replaced(game, 8, "   2 99999999999"), true, 9},
    };
    for (const Case& c : cases) {
        RecordingWindow window, referenceWindow;
        auto board = MakeBoard(window, {"aab", "ccb"}, {"1...", "...."});
        auto reference = MakeBoard(referenceWindow, {"aab", "ccb"}, {"1...", "...."});
        for (Board* b : {board.get(), reference.get()}) {
            b->AppMode = Mode::Play;
            b->PlaceNumber(1, 2, 2);
        }
        window.calls.clear();
        GameState state;
        state.UnsavedChanges = true;
        state.ElapsedBase = 5;
        state.ElapsedSeconds = 6;
        state.BestTime = 7;
        const GameState stateBefore = state;
        const std::string prefix = "line " + std::to_string(c.line) + ": ";
        try {
            ReadPuzzleText(*board, state, window, c.lines, true);
            ADD_FAILURE() << c.what << ": read";
        } catch (const RangeError& e) {
            EXPECT_FALSE(c.overflow) << c.what << ": " << e.what();
            EXPECT_TRUE(std::string(e.what()).starts_with(prefix)) << c.what << ": " << e.what();
        } catch (const OverflowError& e) {
            EXPECT_TRUE(c.overflow) << c.what << ": " << e.what();
            EXPECT_TRUE(std::string(e.what()).starts_with(prefix)) << c.what << ": " << e.what();
        }
        EXPECT_TRUE(SameBoard(*board, *reference)) << c.what;
        EXPECT_EQ(state, stateBefore) << c.what;
        EXPECT_TRUE(window.calls.empty()) << c.what;
    }
}

}  // namespace
}  // namespace qv::test
