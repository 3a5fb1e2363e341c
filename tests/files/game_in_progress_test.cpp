/*
 * Checks that pencil marks and an unfinished game survive being written as text and read back. A
 * cell's marks become one line; those lines, under a heading and a fingerprint of the game's text,
 * form the notes, which are kept either in a file beside a saved game or inside the text of a game
 * in progress. The fingerprint ties notes to one game text, so notes of another text come back
 * empty. Tests of broken input expect an error that names the text it came from and the number of
 * the bad line.
 */
#include "files/file_errors.h"
#include "files/game_in_progress.h"
#include "files/pencil_marks_file.h"
#include "files/puzzle_reader.h"
#include "files/text_file.h"
#include "model/board_fixture.h"
#include "model/errors.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv::test {
namespace {

// Each case runs both ways: the cell is written as a line, and that line is read back to the same
// cell.
TEST(MarkLineTest, NumbersAsHexDigitsInAscendingOrder)
{
    // The marks 10, 3 and 1 come out as 13A: sorted, with 10 as the single digit A, so no
    // separators are needed. The last case takes the highest mark, 14 or E, and 127, the largest
    // row and column.
    const struct {
        CellMarks cell;
        const char* line;
    } cases[]{
        {{1, 1, SetOf({1})}, "1 1 1"},
        {{3, 5, SetOf({10, 3, 1})}, "3 5 13A"},
        {{127, 127, SetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})}, "127 127 123456789ABCDE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarkLine(c.cell), c.line);
        const std::optional<CellMarks> back = ReadMarkLine(c.line);
        // An assertion rather than an expectation, because the lines below dereference the
        // optional.
        ASSERT_TRUE(back) << c.line;
        EXPECT_EQ(std::tie(back->Row, back->Col), std::tie(c.cell.Row, c.cell.Col)) << c.line;
        EXPECT_EQ(back->Marks, c.cell.Marks) << c.line;
    }
}

TEST(MarkLineTest, ALineThatIsNoMarkLineReadsAsNothing)
{
    // Each text is one step away from a valid line: a field too few or too many, a mark of 0 or
    // 15, a lower-case digit, row 0, column 128, a row that is no number, or a stray character at
    // the end.
    for (const char* line : {"", "1 1", "1 1 0", "1 1 F", "1 1 a", "0 1 1", "1 128 1", "1 1 1 1", "x 1 1", "1 1 1x"})
        EXPECT_FALSE(ReadMarkLine(line)) << '"' << line << '"';
}

// A line that cannot be read is quoted as far as it is safe to show: no
// control byte reaches a message, and a long line is cut.
TEST(MarkLineTest, ABadLineIsQuotedBoundedAndEscaped)
{
    // The second text is built with its length, 12, since a plain literal would end at the zero
    // byte and lose "hidden". The last one lists only its first three escapes, because the message
    // is cut somewhere after them.
    const struct {
        std::string line;
        const char* quoted;
    } cases[]{
        {"1 1 \x1b[31mred", "\"1 1 \\x1B[31mred\""},
        {std::string("1 1 1\0hidden", 12), "\"1 1 1\\x00hidden\""},
        {std::string(200000, '\xFF'), "\"\\xFF\\xFF\\xFF"},
    };
    for (const auto& c : cases) {
        const std::string message = BadMarkLine(TextOf::PencilMarks, 3, c.line).what();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(message.rfind(std::string("line 3 is no pencil mark line: ") + c.quoted, 0), 0u) << message;
        EXPECT_LT(message.size(), 200u);
        // The bytes are taken as unsigned, so that 0xFF compares as 255 and not as a negative
        // number.
        EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](unsigned char b) { return b < 0x20 || b >= 0x7F; }))
            << message;
    }
}

class MarksFileTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    // Declared ahead of the board, which is built with it: members are initialised in this order
    // and destroyed in the reverse one.
    RecordingObserver observer;
    // Two rows by three columns, with a 1 in (2, 3) and the other cells empty.
    std::unique_ptr<Board> board = MakeBoard(observer, {"aab", "ccb"}, {"...", "..1"});
    const std::vector<std::string> gameLines{"   2   3", "game text"};
    const std::vector<CellMarks> cells{{1, 1, SetOf({1, 2})}, {2, 2, SetOf({2})}};
};

// Notes are handed back only if the fingerprint in the file matches the lines given. Another text
// and a game with no marks file both give empty notes, not an error.
TEST_F(MarksFileTest, MarksComeBackOnlyForTheSameGameText)
{
    WriteMarksFile("g.txt", JoinLines(gameLines), {cells});
    EXPECT_TRUE(std::filesystem::exists("g.txt.marks"));
    const GameNotes back = ReadMarksFile("g.txt", gameLines);
    ASSERT_EQ(back.Marks.size(), 2u);
    EXPECT_EQ(back.Marks[1].Marks, SetOf({2}));
    EXPECT_FALSE(back.Helped);
    EXPECT_TRUE(ReadMarksFile("g.txt", {"   2   3", "another game"}).Marks.empty());
    EXPECT_TRUE(ReadMarksFile("other.txt", gameLines).Marks.empty());
}

// Otherwise a helped game saved and opened again could still set a record.
TEST_F(MarksFileTest, AHelpedGameIsKeptHelpedWithOrWithoutMarks)
{
    for (const std::vector<CellMarks>& marks : {cells, std::vector<CellMarks>{}}) {
        WriteMarksFile("g.txt", JoinLines(gameLines), {marks, true});
        const GameNotes back = ReadMarksFile("g.txt", gameLines);
        EXPECT_TRUE(back.Helped);
        EXPECT_EQ(back.Marks.size(), marks.size());
    }
}

// The bytes as every version has written them, so that files saved before
// still read.
TEST_F(MarksFileTest, AMarksFileReadsAsItWasAlwaysWritten)
{
    // FNV-1a of the game's text, as earlier versions wrote it.
    const std::string fingerprint = "67C74DCE22F557D9";
    // The fixed fingerprint belongs to exactly these bytes, line ends included. If the fixture's
    // lines change, this stops the test here instead of letting the notes seem to be lost.
    ASSERT_EQ(JoinLines(gameLines), "   2   3\r\ngame text\r\n");
    SaveTextLines("g.txt.marks", {"Quorvantile pencil marks 1", "game " + fingerprint, "helped", "1 1 12", "2 2 2"});
    const GameNotes back = ReadMarksFile("g.txt", gameLines);
    EXPECT_TRUE(back.Helped);
    ASSERT_EQ(back.Marks.size(), 2u);
    EXPECT_EQ(back.Marks[0].Marks, SetOf({1, 2}));
    // Writing back what was read must give the same lines, so the writer is held to the format as
    // well as the reader.
    WriteMarksFile("g.txt", JoinLines(gameLines), back);
    EXPECT_EQ(LoadTextLines("g.txt.marks"),
              (std::vector<std::string>{"Quorvantile pencil marks 1", "game " + fingerprint, "helped", "1 1 12", "2 2 2"}));
}

// Empty notes delete the file instead of writing an empty one; otherwise marks of an earlier save
// would stay beside the new game. Deleting when there is no file is no error either.
TEST_F(MarksFileTest, SavingAGameWithoutMarksRemovesTheOlderMarks)
{
    WriteMarksFile("g.txt", JoinLines(gameLines), {cells});
    WriteMarksFile("g.txt", JoinLines(gameLines), {});
    EXPECT_FALSE(std::filesystem::exists("g.txt.marks"));
    EXPECT_NO_THROW(WriteMarksFile("g.txt", JoinLines(gameLines), {}));
}

TEST_F(MarksFileTest, AMarksFileThatCannotBeReadIsAnErrorNamingTheLine)
{
    // The real fingerprint of this game, so that the last two cases can fail only over their mark
    // lines.
    const std::string game = "game " + GameFingerprint(JoinLines(gameLines));
    const struct {
        std::vector<std::string> lines;
        std::size_t line;
    } cases[]{
        {{"something else"}, 1},
        {{"Quorvantile pencil marks 1"}, 2},
        {{"Quorvantile pencil marks 1", "gamey"}, 2},
        {{"Quorvantile pencil marks 1", game, "1 1 Z"}, 3},
        {{"Quorvantile pencil marks 1", game, "helped", "1 1 1", "2 2"}, 5},
    };
    for (const auto& c : cases) {
        SaveTextLines("g.txt.marks", c.lines);
        try {
            ReadMarksFile("g.txt", gameLines);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << c.lines.back() << " was read";
        } catch (const TextLineError<ConversionError>& e) {
            EXPECT_EQ(e.Text, TextOf::PencilMarks) << e.what();
            EXPECT_EQ(e.Line, c.line) << e.what();
        }
    }
}

TEST_F(MarksFileTest, MarksGoOnlyToEmptyCellsOfTheBoard)
{
    PencilMarks marks;
    // Only the first entry can stay: (2, 3) already holds a number, row 3 lies below the board and
    // column 4 lies to the right of it.
    PutMarks(*board, marks, {{1, 1, SetOf({1})}, {2, 3, SetOf({2})}, {3, 1, SetOf({3})}, {1, 4, SetOf({4})}});
    EXPECT_EQ(marks.At(1, 1), SetOf({1}));
    EXPECT_EQ(marks.At(2, 3), NumberSet());
    EXPECT_EQ(MarksOf(*board, marks).size(), 1u);
}

// The whole way of a resumed game: moves on a board, the text made from them, the text read, its
// game lines parsed, the puzzle laid on another board and the moves replayed there.
TEST(GameInProgressTest, TheGameComesBackWithItsMovesClockNameAndMarks)
{
    RecordingObserver observer;
    auto board = MakeBoard(observer, {"aab", "ccb"});
    board->AppMode = Mode::Play;
    board->PlaceNumber(1, 1, 2);
    board->PlaceNumber(2, 1, 1);
    PencilMarks marks;
    marks.Set(1, 2, SetOf({1, 14}));
    GameState state;
    state.PuzzleName = "QuorvantileG";
    state.ElapsedSeconds = 125;

    const std::string text = CurrentGameText(*board, state, {MarksOf(*board, marks), true});
    const GameInProgress game = ReadGameInProgress(SplitLines(text));
    EXPECT_EQ(game.PuzzleName, "QuorvantileG");
    EXPECT_TRUE(game.Notes.Helped);
    ASSERT_EQ(game.Notes.Marks.size(), 1u);
    EXPECT_EQ(game.Notes.Marks[0].Marks, SetOf({1, 14}));

    const PuzzleRead read = ReadGameLines(game);
    ASSERT_TRUE(read.Log);
    EXPECT_EQ(read.Log->Seconds, 125);
    // Starts as a board of another size, so the cells and moves checked below can come only from
    // the text.
    auto again = MakeBoard(observer, {"a"});
    LayPuzzle(*again, read);
    again->AppMode = Mode::Play;
    ReplayMoves(*again, *read.Log);
    EXPECT_EQ(again->MoveCount, 2);
    EXPECT_EQ(again->Cell(2, 1).Number, 1);
}

// A game in progress holds its notes as the file beside a saved game does.
TEST(GameInProgressTest, HoldsTheNameTheNotesAsBesideASavedGameAndTheGame)
{
    const std::string gameText = "   1   2\r\n+-+-+\r\n| | |\r\n+-+-+\r\n   0 9\r\n";
    const GameNotes notes{{{1, 2, SetOf({1, 14})}}, true};
    // The notes stand between the name and the line "game", after which the game's text follows
    // unchanged. Marks 1 and 14 in row 1, column 2 give "1 2 1E".
    EXPECT_EQ(GameInProgressText("QuorvantileG", notes, gameText),
              "Quorvantile game in progress 2\r\nname QuorvantileG\r\nQuorvantile pencil marks 1\r\ngame " +
                  GameFingerprint(gameText) + "\r\nhelped\r\n1 2 1E\r\ngame\r\n" + gameText);
    // An empty name and empty notes are valid, and must not shift where the game's lines begin.
    const GameInProgress game = ReadGameInProgress(SplitLines(GameInProgressText("", {}, gameText)));
    EXPECT_EQ(game.PuzzleName, "");
    EXPECT_FALSE(game.Notes.Helped);
    EXPECT_TRUE(game.Notes.Marks.empty());
    EXPECT_EQ(game.GameLines, SplitLines(gameText));
}

// Format 1 has a 0 or 1 after "assisted", a count of the mark lines and no fingerprint, so its
// notes are accepted without a comparison.
TEST(GameInProgressTest, AGameInProgressOfTheFirstVersionStillReads)
{
    const std::vector<std::string> lines{"Quorvantile game in progress 1", "name QuorvantileG", "assisted 1", "marks 2",
                                         "1 2 1E", "2 1 3", "game", "   2   2", "+-+-+"};
    const GameInProgress game = ReadGameInProgress(lines);
    EXPECT_EQ(game.PuzzleName, "QuorvantileG");
    EXPECT_TRUE(game.Notes.Helped);
    ASSERT_EQ(game.Notes.Marks.size(), 2u);
    EXPECT_EQ(game.Notes.Marks[1].Row, 2);
    EXPECT_EQ(game.Notes.Marks[1].Marks, SetOf({3}));
    // The heading, name, assisted and marks lines, two mark lines and "game" make seven. Errors in
    // the game's lines are numbered on from this count.
    EXPECT_EQ(game.LinesBeforeGame, 7u);
    EXPECT_EQ(game.GameLines, (std::vector<std::string>{"   2   2", "+-+-+"}));
}

TEST(GameInProgressTest, NotesOfAnotherGameTextAreLeftOut)
{
    std::vector<std::string> lines = SplitLines(GameInProgressText("x", {{{1, 1, SetOf({2})}}, true}, "   1   1\r\n"));
    // Changed after the fingerprint was taken, so the notes no longer match. The game itself must
    // still be read, with its new line.
    lines.back() = "   1   2";
    const GameInProgress game = ReadGameInProgress(lines);
    EXPECT_TRUE(game.Notes.Marks.empty());
    EXPECT_FALSE(game.Notes.Helped);
    EXPECT_EQ(game.GameLines.back(), "   1   2");
}

TEST(GameInProgressTest, ATextThatIsNoGameInProgressIsAConversionError)
{
    const std::vector<std::vector<std::string>> texts{
        {},
        {"Quorvantile game in progress 3", "name x", "assisted 0", "marks 0", "game"},
        {"Quorvantile game in progress 1", "assisted 0", "marks 0", "game"},
        {"Quorvantile game in progress 1", "name x", "assisted 2", "marks 0", "game"},
        {"Quorvantile game in progress 1", "name x", "assisted 0", "marks -1", "game"},
        {"Quorvantile game in progress 1", "name x", "assisted 0", "marks 2", "1 1 1", "game"},
        {"Quorvantile game in progress 1", "name x", "assisted 0", "marks 0"},
        {"Quorvantile game in progress 2", "name x", "game"},
        {"Quorvantile game in progress 2", "name x", "Quorvantile pencil marks 1", "game"},
        {"Quorvantile game in progress 2", "name x", "Quorvantile pencil marks 1", "game 0", "1 1 Z", "game"},
        {"Quorvantile game in progress 2", "name x", "Quorvantile pencil marks 1", "game 0", "helped"},
    };
    const std::size_t lineOfError[]{1, 1, 2, 3, 4, 6, 5, 3, 4, 5, 6};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        try {
            ReadGameInProgress(texts[k]);
            ADD_FAILURE() << "text " << k << " was read";
        } catch (const TextLineError<ConversionError>& e) {
            EXPECT_EQ(e.Text, TextOf::GameInProgress) << e.what();
            EXPECT_EQ(e.Line, lineOfError[k]) << e.what();
        }
    }
}

// Its own lines come first in the file, so the game's lines are counted on
// from them.
TEST(GameInProgressTest, AnErrorInTheGameNamesTheLineOfTheFile)
{
    const std::vector<std::string> lines{"Quorvantile game in progress 1", "name x", "assisted 0", "marks 1", "1 1 1",
                                         "game", "   1   1", "+-+", "| |", "+-+", "   1 0", "   1   5   1"};
    try {
        ReadGameLines(ReadGameInProgress(lines));
        ADD_FAILURE() << "a move outside the board was read";
    } catch (const TextLineError<RangeError>& e) {
        EXPECT_EQ(e.Text, TextOf::GameInProgress) << e.what();
        EXPECT_EQ(e.Line, 12u) << e.what();
    }
}

}  // namespace
}  // namespace qv::test
