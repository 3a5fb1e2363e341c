// What the session decides for the window: which moves leave something to
// save, how an opened or pasted text is named and kept, how a kept game is
// taken up.

#include "files/best_time_records.h"
#include "files/game_in_progress.h"
#include "files/puzzle_lines.h"
#include "files/puzzle_naming.h"
#include "files/puzzle_writer.h"
#include "files/scratch_directory.h"
#include "files/text_file.h"
#include "model/board_fixture.h"
#include "session/game_session.h"
#include "session/opened_text.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

namespace qv::test {
namespace {

// These tests do not depend on time passing, so the clock stands still.
class StillClock : public Clock {
public:
    double Now() const override { return 46000; }
    std::string TodayShortDate() const override { return "2026/12/19"; }
};

// The observer and clock are declared before the session that uses them; some tests pass the same
// two to a second session, which stands for the program opened again.
class SessionChangesTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    RecordingObserver observer;
    StillClock calendar;
    GameSession session{observer, calendar};

    // Leaves the example running without moves or marks, whatever the session held before, so it
    // can be called again for each case of a table.
    void StartExample()
    {
        session.ChooseSolving();
        session.Open(ReadPuzzleText(ExampleLines, true));
        session.Start();
    }
};

// In the example, (1, 1) and (2, 1) share a room: a second 1 there is refused.
TEST_F(SessionChangesTest, AMoveLeavesSomethingToSaveAsItsWayOfEntryHasIt)
{
    struct Case {
        const char* what;
        bool oneFirst;   // a 1 at (1, 1) before
        std::function<void(GameSession&)> move;
        bool unsaved;
    };
    // The ways of entry differ on a refused number: after Click and Type the game counts as
    // unsaved, after Choose it does not. They also differ on a number the cell already holds:
    // Choose takes it back, which is a change, while Type leaves it and changes nothing.
    const Case cases[] = {
        {"a click", false, [](GameSession& s) { s.Puzzle().SelectNumber(1); s.Click(1, 1); }, true},
        {"a click refused", true, [](GameSession& s) { s.Puzzle().SelectNumber(1); s.Click(2, 1); }, true},
        {"a number chosen from the list", false, [](GameSession& s) { s.Choose(1, 1, 1); }, true},
        {"the list's number taken back", true, [](GameSession& s) { s.Choose(1, 1, 1); }, true},
        {"a number chosen and refused", true, [](GameSession& s) { s.Choose(2, 1, 1); }, false},
        {"a typed number", false, [](GameSession& s) { s.Type(1, 1, 1); }, true},
        {"a typed number refused", true, [](GameSession& s) { s.Type(2, 1, 1); }, true},
        {"the number the cell holds typed", true, [](GameSession& s) { s.Type(1, 1, 1); }, false},
        {"a mark", false, [](GameSession& s) { s.ToggleMark(1, 1, 2); }, false},
    };
    for (const Case& c : cases) {
        StartExample();
        if (c.oneFirst) {
            ASSERT_FALSE(session.Place(1, 1, 1).Refused()) << c.what;
        }
        // Cleared after the preparing move, so what Unsaved reports comes from the move under
        // test.
        session.Records().UnsavedChanges = false;
        c.move(session);
        EXPECT_EQ(session.Unsaved(), c.unsaved) << c.what;
    }
}

TEST_F(SessionChangesTest, ANumberedCellGivesItsNumberAndAnEmptyOneNone)
{
    StartExample();
    ASSERT_FALSE(session.Place(1, 1, 1).Refused());
    session.Puzzle().SelectNumber(3);
    // An empty cell returns false and must not replace the chosen 3 with 0.
    EXPECT_FALSE(session.ChooseNumberOf(2, 1));
    EXPECT_EQ(session.Puzzle().CurrentNumber, 3) << "an empty cell";
    EXPECT_TRUE(session.ChooseNumberOf(1, 1));
    EXPECT_EQ(session.Puzzle().CurrentNumber, 1);
    EXPECT_FALSE(session.Unsaved()) << "choosing is no move";
}

TEST_F(SessionChangesTest, ACellCountsAsEnteredAtItsLastMove)
{
    StartExample();
    // The third move repeats the first and so takes the 1 back. It still counts as the latest
    // entry for (1, 1), which moves that cell behind (3, 2).
    for (const auto& [row, col, k] : {std::array{1, 1, 1}, {3, 2, 3}, {1, 1, 1}})
        ASSERT_FALSE(session.Place(row, col, k).Refused()) << row << " " << col;
    // Cells are numbered row by row from 0 on a board of 3 rows and 4 columns: (3, 2) is 2 * 4 + 1
    // = 9 and (1, 1) is 0.
    EXPECT_EQ(session.EnteredCells(), (std::vector<int>{9, 0})) << "(3, 2), then (1, 1) taken back";
    const std::vector<std::uint8_t> numbers = session.Numbers();
    ASSERT_EQ(numbers.size(), 12u);
    // The cell taken back is still listed as entered, but its number is 0.
    EXPECT_EQ(numbers[0], 0);
    EXPECT_EQ(numbers[9], 3);
}

TEST_F(SessionChangesTest, NewAndMadePuzzlesAreNamedForTheirSize)
{
    session.Compose();
    session.New(std::size_t(1));
    EXPECT_EQ(session.Puzzle().RowCount, 17);
    EXPECT_EQ(session.Records().PuzzleName, NewPuzzleName(1));
    EXPECT_FALSE(session.Unsaved()) << "an empty board is nothing to save";

    session.ChooseSolving();
    // Taking a made puzzle returns the session to composing, although solving was chosen just
    // before.
    session.TakeMade(0);
    EXPECT_EQ(session.Phase(), GamePhase::Composing);
    EXPECT_EQ(session.Records().PuzzleName, NewPuzzleName(0));
    EXPECT_TRUE(session.Unsaved()) << "a made puzzle is in no file yet";
    // The argument picks what is saved: false gives the puzzle's own name, true the name of a
    // saved game derived from it.
    EXPECT_EQ(session.SaveName(false), NewPuzzleName(0));
    EXPECT_EQ(session.SaveName(true), SavedGameFileName(NewPuzzleName(0)));
}

TEST_F(SessionChangesTest, AGameSavedWithMarksOpensWithThemAndNothingToSave)
{
    StartExample();
    ASSERT_FALSE(session.Place(1, 1, 1).Refused());
    ASSERT_TRUE(session.ToggleMark(1, 3, 4));
    // Saving as a game also stores the mark, which TakeNotesBeside finds again by the file's name
    // below.
    session.Save("Example_.txt", true);

    GameSession other{observer, calendar};
    OpenedText text = other.ReadToOpen("Example_.txt", true);
    ASSERT_TRUE(text.Read.Log);
    EXPECT_TRUE(text.FromFile);
    // Opening step by step: the board is laid first so that the logged moves have cells to go to,
    // then the text's lines are adopted and the notes fetched. Moving Lines out leaves Name usable
    // for the last two calls.
    other.Lay(text.Read);
    other.Replay(*text.Read.Log);
    other.Adopt(std::move(text.Lines));
    other.TakeNotesBeside(text.Name);
    other.Opened(text.Name);
    EXPECT_EQ(other.Puzzle().Cell(1, 1).Number, 1);
    EXPECT_EQ(other.Marks().At(1, 3), SetOf({4}));
    EXPECT_EQ(other.Lines(), LoadTextLines("Example_.txt"));
    EXPECT_FALSE(other.Unsaved());
}

TEST_F(SessionChangesTest, APastedTextIsNamedAsANewPuzzleOfItsSize)
{
    auto board = MakeBoard(observer, std::vector<std::string>(10, std::string(10, 'a')));
    struct Case {
        std::string text;
        std::string name;
    };
    // A text's size decides its name. The 3 x 4 example matches no size offered for new puzzles
    // and gets the bare stem; the 10 x 10 board gets the name of size 0.
    for (const Case& c : {Case{WithLineEnds(ExampleLines), std::string(NewPuzzleStem)},
                          Case{PuzzleText(*board, 0, false), NewPuzzleName(0)}}) {
        const OpenedText pasted = ReadPastedText(c.text);
        EXPECT_EQ(pasted.Name, c.name);
        EXPECT_FALSE(pasted.FromFile) << "no marks lie beside a pasted text";
    }
}

TEST_F(SessionChangesTest, AKeptGameIsTakenUpWithItsNotesAndIsInNoFile)
{
    StartExample();
    ASSERT_FALSE(session.Place(1, 1, 1).Refused());
    ASSERT_TRUE(session.ToggleMark(1, 3, 4));
    // The game passes through its text form and back, so this covers writing and reading as well
    // as taking up.
    const GameInProgress game = ReadGameInProgress(PuzzleTextLines(session.InProgressText()));

    GameSession other{observer, calendar};
    other.Open(ReadGameLines(game));
    // TakeUp follows Open because the notes belong to cells of a board that is already laid.
    other.TakeUp(game);
    EXPECT_EQ(other.Lines(), game.GameLines);
    EXPECT_EQ(other.Marks().At(1, 3), SetOf({4}));
    // Unlike a game opened from a file, a kept one has still to be saved.
    EXPECT_TRUE(other.Unsaved());
}

TEST_F(SessionChangesTest, AResumedGameKeepsItsNameWhenTheRecordsCannotBeRead)
{
    // Without a file name there is nothing to name, so the call returns false and the best time
    // stays 0.
    EXPECT_FALSE(session.NameResumed("")) << "the sample";
    EXPECT_EQ(session.Records().BestTime, 0);

    EXPECT_TRUE(session.NameResumed("Example.txt"));
    EXPECT_EQ(session.Records().PuzzleName, "Example");

    std::filesystem::remove(RecordsFile);
    // A directory in place of the records file makes reading it fail.
    std::filesystem::create_directory(RecordsFile);
    EXPECT_ANY_THROW(session.NameResumed("Other.txt"));
    // The name is set although the call throws, so a caller that catches the error still has the
    // right game. The best time is NoRecordTime, so no time of another puzzle is left standing.
    EXPECT_EQ(session.Records().PuzzleName, "Other");
    EXPECT_EQ(session.Records().BestTime, NoRecordTime);
}

}  // namespace
}  // namespace qv::test
