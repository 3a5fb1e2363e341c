/*
 * Checks the reader of puzzle and saved game texts together with the writer. A text is first
 * parsed into a result that does not touch a board; that result is then laid on a board, and the
 * play log, if there is one, is replayed as moves. Most tests follow this path and compare the
 * board, or the text written from it, with the input. Bad texts are tested on the parser alone,
 * for the kind of error and the line it names.
 */
#include "board_equality.h"
#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"
#include "model/board_fixture.h"
#include "model/errors.h"
#include "puzzle_lines.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The example board with two moves made: a 1 at (1, 1) and a 3 at (2, 1).
const std::vector<std::string> ExampleGameLines = Concat(ExampleLines, {"   2 125", "   1   1   1", "   2   1   3"});

class ReadPuzzleTextTest : public ::testing::Test {
protected:
    // Must come before the board, which is constructed with it.
    RecordingObserver observer;
    std::unique_ptr<Board> board = std::make_unique<Board>(observer);
    PuzzleRead read;

    // Read, laid on the board and, when the text has one, the log replayed.
    void Read(const std::vector<std::string>& lines, bool withLog)
    {
        // Kept in the fixture, because the tests look at the parsed result and the written text
        // needs its seconds.
        read = ReadPuzzleText(lines, withLog);
        LayPuzzle(*board, read);
        if (read.Log)
            ReplayMoves(*board, *read.Log);
    }
    std::vector<std::string> Written(bool withLog) const
    {
        // A text without a log has no clock, so 0 stands in for its seconds.
        return SplitLines(PuzzleText(*board, read.Log ? read.Log->Seconds : 0, withLog));
    }
};

TEST_F(ReadPuzzleTextTest, ReadsThePuzzleAndWritesItBackUnchanged)
{
    // A value the text does not contain, so the check at the end shows that laying the puzzle
    // replaced it.
    board->CurrentNumber = 9;
    Read(ExampleLines, false);
    EXPECT_EQ(read.Rows, 3);
    EXPECT_EQ(read.Cols, 4);
    EXPECT_FALSE(read.Log);
    EXPECT_EQ(Written(false), ExampleLines);
    EXPECT_EQ(board->RoomCount, 5);
    EXPECT_FALSE(board->Cell(1, 2).Editable);
    // The room has four cells and holds a given 4, which leaves 1, 2 and 3 missing.
    EXPECT_EQ(board->RoomOf(2, 2).Missing, NumberSet::Range(4) - NumberSet::Of(4));
    EXPECT_EQ(board->CurrentNumber, 1) << "the last given number in reading order";
}

TEST_F(ReadPuzzleTextTest, ReplaysThePlayLogInOrder)
{
    board->AppMode = Mode::Play;
    // Stands for moves of an earlier game, which must not be counted with the two replayed ones.
    board->MoveCount = 5;
    Read(ExampleGameLines, true);
    ASSERT_TRUE(read.Log);
    EXPECT_EQ(read.Log->Seconds, 125);
    EXPECT_EQ(read.Log->Moves, (std::vector<LoggedMove>{{1, 1, 1}, {2, 1, 3}}));
    EXPECT_EQ(board->Cell(1, 1).Number, 1);
    EXPECT_EQ(board->Cell(2, 1).Number, 3);
    EXPECT_EQ(board->MoveCount, 2) << "the log of the board before is gone";
    EXPECT_EQ(board->CurrentNumber, 3);
    EXPECT_EQ(Written(true), ExampleGameLines);
}

TEST_F(ReadPuzzleTextTest, AMoveTheRulesRefuseIsSkipped)
{
    board->AppMode = Mode::Play;
    // The log line announces three moves and 0 seconds. Cell (1, 2) holds the given 2, so the 5
    // and the 7 are refused, and only the 1 at (1, 1) is placed.
    Read(Concat(ExampleLines, {"   3 0", "   1   2   5", "   1   1   1", "   1   2   7"}), true);
    // The parser keeps all three moves; it is the replay that drops the refused ones.
    EXPECT_EQ(read.Log->Moves.size(), 3u);
    EXPECT_EQ(board->Cell(1, 2).Number, 2);
    EXPECT_EQ(board->Cell(1, 1).Number, 1);
    EXPECT_EQ(board->MoveCount, 1);
    EXPECT_EQ(board->CurrentNumber, 7) << "the last move's number, placed or not";
}

// Which texts carry a play log.
TEST_F(ReadPuzzleTextTest, ThePlayLogIsReadOnlyWhenAskedForAndPresent)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool withLog;
        bool log;
        std::int32_t seconds;
        std::size_t moves;
    };
    // A log needs both the request and a line after the grid. Even an empty line there counts as a
    // log, with no moves and 0 seconds.
    const Case cases[] = {
        {"a puzzle opened as a game", ExampleLines, true, false, 0, 0},
        {"a game opened as a puzzle", ExampleGameLines, false, false, 0, 0},
        {"one empty line after the grid", Concat(ExampleLines, {""}), true, true, 0, 0},
        {"a game", ExampleGameLines, true, true, 125, 2},
    };
    for (const Case& c : cases) {
        const PuzzleRead text = ReadPuzzleText(c.lines, c.withLog);
        EXPECT_EQ(text.Grid, std::vector<std::string>(ExampleLines.begin() + 1, ExampleLines.end())) << c.what;
        // Asserted, because the log is dereferenced below when the case expects one.
        ASSERT_EQ(bool(text.Log), c.log) << c.what;
        if (!text.Log)
            continue;
        EXPECT_EQ(text.Log->Seconds, c.seconds) << c.what;
        EXPECT_EQ(text.Log->Moves.size(), c.moves) << c.what;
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
    // C stands for 12. The letter "a" leaves its cell empty yet still sets the current number, to
    // 0, while blanks leave the 9 from before untouched.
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
    // The count is normally padded to four characters; 10001 needs five and must be read and
    // written without losing a digit.
    std::vector<std::string> lines{"   1   2", "+-+-+", "| | |", "+-+-+", "10001 3"};
    // Places a 1 and erases it in turn. The last move has the even index 10000, so the cell ends
    // with a 1.
    for (int n = 0; n < 10001; ++n)
        lines.push_back(n % 2 == 0 ? "   1   1   1" : "   1   1   0");
    Read(lines, true);
    EXPECT_EQ(board->MoveCount, 10001);
    EXPECT_EQ(board->Cell(1, 1).Number, 1);
    EXPECT_EQ(Written(true), lines);
}

// Works on a copy, so one good game can serve for many bad ones. An index past the end throws
// instead of writing outside the list.
std::vector<std::string> Replaced(std::vector<std::string> lines, std::size_t index, std::string line)
{
    lines.at(index) = std::move(line);
    return lines;
}

// A text that cannot be read names its line.
TEST(ReadBadPuzzleTextTest, FailsNamingTheLine)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool overflow;
        int line;
    };
    // Index 0 is the size, 1 to 7 the grid, 8 the move count and seconds, 9 and 10 the moves. The
    // line expected in a message is the index plus one.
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
        const std::string prefix = "line " + std::to_string(c.line) + ": ";
        try {
            ReadPuzzleText(c.lines, true);
            ADD_FAILURE() << c.what << ": read";
        } catch (const RangeError& e) {
            // Which handler runs tells the kind of error, and the flag says whether it was the
            // expected one.
            EXPECT_FALSE(c.overflow) << c.what << ": " << e.what();
            EXPECT_TRUE(std::string(e.what()).starts_with(prefix)) << c.what << ": " << e.what();
        } catch (const OverflowError& e) {
            EXPECT_TRUE(c.overflow) << c.what << ": " << e.what();
            EXPECT_TRUE(std::string(e.what()).starts_with(prefix)) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace qv::test
