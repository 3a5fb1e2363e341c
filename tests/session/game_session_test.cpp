/*
 * Drives a GameSession through whole games without a window: opening puzzles and saved games,
 * playing, undoing, pausing, finishing and composing. The fixture joins the session to a recording
 * observer and a clock that tests move by hand, so elapsed times are exact. Tests open text with
 * Read, usually call Start or Resume to set the clock going, then make moves and check phase,
 * board, records and notes.
 */
#include "files/best_time_records.h"
#include "files/scratch_directory.h"
#include "files/puzzle_lines.h"
#include "model/board_fixture.h"
#include "session/game_session.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

namespace qv::test {
namespace {

// The clock counts in days, so a second is 1/86400; adding 42 * Second to the calendar lets 42
// seconds pass.
constexpr double Second = 1.0 / (24 * 3600);

// Time stands still until a test changes the field, forwards or backwards.
class HandClock : public Clock {
public:
    double now = 46000;
    double Now() const override { return now; }
    std::string TodayShortDate() const override { return "2026/12/19"; }
};

// The example board with two moves made, and with the nine that solve it.
const std::vector<std::string> GameLines = Concat(ExampleLines, {"   2 125", "   1   1   1", "   2   1   3"});
// The first added line holds the number of moves and the seconds played, the others row, column
// and number: "2 1 3" puts a 3 at (2, 1).
const std::vector<std::string> SolvedLines =
    Concat(ExampleLines, {"   9 80", "   1   1   1", "   2   1   3", "   2   2   1", "   3   2   3", "   3   3   2",
                          "   3   4   1", "   2   4   2", "   1   3   3", "   1   4   1"});

// The session works with the observer and clock it is given, so both are declared before it and
// outlive it.
class GameSessionTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    RecordingObserver observer;
    HandClock calendar;
    GameSession session{observer, calendar};

    // With withLog false the moves are left out, and even GameLines opens as a bare puzzle.
    void Read(const std::vector<std::string>& lines, bool withLog = true)
    {
        session.ChooseSolving();
        session.Open(ReadPuzzleText(lines, withLog));
    }
    // Plays the example to its solution from a started game.
    void SolveExample()
    {
        // The moves of SolvedLines in the same order. The board must hold no moves yet, because
        // placing a number that a cell already holds takes it back. A failing ASSERT leaves this
        // helper but not the test that called it.
        for (const auto& [row, col, k] : {std::array{1, 1, 1}, {2, 1, 3}, {2, 2, 1}, {3, 2, 3}, {3, 3, 2}, {3, 4, 1},
                                          {2, 4, 2}, {1, 3, 3}, {1, 4, 1}})
            ASSERT_FALSE(session.Place(row, col, k).Refused()) << row << " " << col;
    }
};

TEST_F(GameSessionTest, AGameOpensWithItsMovesItsClockAndEverythingToUndo)
{
    // A base other than the file's shows that 125 comes from the game read.
    session.Records().ElapsedBase = 7;
    Read(GameLines);
    EXPECT_EQ(session.Phase(), GamePhase::GameRead);
    EXPECT_EQ(session.Puzzle().MoveCount, 2);
    EXPECT_EQ(session.Puzzle().Cell(2, 1).Number, 3);
    EXPECT_EQ(session.Records().ElapsedBase, 125);
    EXPECT_EQ(session.Records().ElapsedSeconds, 125);
    EXPECT_FALSE(session.ClockRuns());
    EXPECT_TRUE(session.History().CanUndo());
    EXPECT_FALSE(session.History().CanRedo());
    EXPECT_FALSE(session.Records().UnsavedChanges);
}

TEST_F(GameSessionTest, APuzzleOpensWithTheClockAsItWas)
{
    // Opening a puzzle does not reset the time; Start does that.
    session.Records().ElapsedBase = session.Records().ElapsedSeconds = 77;
    for (const auto& [lines, withLog] : {std::pair{ExampleLines, true}, {GameLines, false}}) {
        Read(lines, withLog);
        EXPECT_EQ(session.Phase(), GamePhase::PuzzleRead);
        EXPECT_EQ(session.Puzzle().MoveCount, 0);
        EXPECT_EQ(session.Records().ElapsedSeconds, 77);
    }
}

// What the command buttons offer on the way through a game.
TEST_F(GameSessionTest, EveryTransitionOffersItsButtons)
{
    using namespace ButtonBit;
    struct Case {
        const char* what;
        std::function<void()> transition;
        std::uint16_t buttons;
    };
    // The cases run in order on one session and build on each other: "resumed" needs the pause
    // before it, and "solved" needs "started" to have cleared the two moves of the game read.
    const Case cases[] = {
        {"composing", [&] { session.Compose(); }, New | Open | Save},
        {"solving chosen", [&] { session.ChooseSolving(); }, Start | SaveGame | OpenGame},
        {"a puzzle read", [&] { Read(ExampleLines); }, New | Open | Start | OpenGame},
        {"a game read", [&] { Read(GameLines); }, New | Open | Start | Continue | OpenGame},
        {"started", [&] { session.Start(); }, Pause},
        {"paused", [&] { session.Pause(); }, New | Open | Start | Continue | SaveGame | OpenGame},
        {"resumed", [&] { session.Resume(); }, Pause},
        {"solved", [&] { SolveExample(); session.Finish(); }, New | Open | Start | SaveGame | OpenGame},
        {"a solved game read", [&] { Read(SolvedLines); }, New | Open | Start | OpenGame},
    };
    for (const Case& c : cases) {
        c.transition();
        EXPECT_EQ(session.Buttons(), c.buttons) << c.what;
    }
    // The masks are pinned as numbers as well, so renumbering the bits is noticed. 459 - 267 =
    // 192, the bits of Continue and SaveGame, which a paused game offers and a puzzle just read
    // does not.
    EXPECT_EQ(ButtonMaskOf(GamePhase::Paused), 459) << "the window enables the same buttons as before";
    EXPECT_EQ(ButtonMaskOf(GamePhase::PuzzleRead), 267);
}

TEST_F(GameSessionTest, TheClockCountsOnFromWhereItWasPaused)
{
    Read(GameLines);
    session.Resume();
    // 125 + 10.4 = 135.4 gives 135, and Pause keeps that whole number as the new base.
    calendar.now += 10.4 * Second;
    EXPECT_EQ(session.Tick(), 135);
    session.Pause();
    calendar.now += 1000 * Second;
    EXPECT_EQ(session.Records().ElapsedBase, 135);
    session.Resume();
    // The 1000 seconds of the pause do not count. 135 + 1.6 = 136.6 gives 137, so the time is
    // rounded to the nearest second, not cut off.
    calendar.now += 1.6 * Second;
    EXPECT_EQ(session.Tick(), 137);
    session.Start();
    EXPECT_EQ(session.Tick(), 0);
}

TEST_F(GameSessionTest, TheClockStaysWithinWhatAGameFileHolds)
{
    Read(ExampleLines);
    session.Start();
    // The calendar now lies before the start, which would make the time -5; it is held at 0.
    calendar.now -= 5 * Second;
    EXPECT_EQ(session.Tick(), 0) << "a calendar set back";
    // A billion days is far beyond the upper limit, so the time stops at LargestGameTime.
    calendar.now += 1e9;
    EXPECT_EQ(session.Tick(), LargestGameTime);
}

TEST_F(GameSessionTest, UndoAndRedoWalkOneChainOfMovesAndMarks)
{
    Read(ExampleLines);
    session.Start();
    ASSERT_FALSE(session.Place(1, 1, 1).Refused());
    ASSERT_TRUE(session.ToggleMark(2, 1, 3));
    ASSERT_FALSE(session.Place(2, 2, 1).Refused());
    // Three steps take back two numbers and a mark, since both kinds share one history.
    for (int n = 0; n < 3; ++n)
        session.Undo();
    EXPECT_EQ(session.Puzzle().MoveCount, 0);
    EXPECT_TRUE(session.Marks().Empty());
    session.Redo();
    session.Redo();
    // Two steps are redone but the count is 1, because a mark is a step to undo and not a move.
    EXPECT_EQ(session.Puzzle().MoveCount, 1);
    EXPECT_EQ(session.Marks().At(2, 1), SetOf({3}));
    session.Redo();
    EXPECT_EQ(session.Puzzle().Cell(2, 2).Number, 1);
    EXPECT_EQ(session.Puzzle().MoveCount, 2);
    EXPECT_FALSE(session.History().CanRedo());

    session.Undo();
    ASSERT_FALSE(session.Place(3, 2, 3).Refused());
    EXPECT_FALSE(session.History().CanRedo()) << "a new move drops what was undone";
    // Undoing and redoing the new move brings back (3, 2), while (2, 2) stays empty: the dropped
    // step is gone from the chain.
    session.Undo();
    session.Redo();
    EXPECT_EQ(session.Puzzle().Cell(3, 2).Number, 3);
    EXPECT_EQ(session.Puzzle().Cell(2, 2).Number, 0);
}

TEST_F(GameSessionTest, OnlyAnUnhelpedFinishBeatingTheBestTimeIsKept)
{
    struct Case {
        const char* what;
        bool helped;
        bool kept;
    };
    for (const Case& c : {Case{"helped", true, false}, Case{"on its own", false, true}}) {
        // Both files go before each round, so no best time or kept solution from an earlier round
        // can decide the result.
        std::filesystem::remove(RecordsFile);
        std::filesystem::remove("Example_Kotae.txt");
        Read(ExampleLines);
        LoadRecords(session.Records());
        session.Name("Example.txt");
        session.Start();
        // This has to follow Start, which clears the helped mark.
        if (c.helped)
            session.MarkHelped();
        calendar.now += 42 * Second;
        session.Tick();
        SolveExample();
        ASSERT_TRUE(session.Finish()) << c.what;
        EXPECT_FALSE(session.ClockRuns()) << c.what;
        session.KeepBestTime();
        EXPECT_EQ(std::filesystem::exists("Example_Kotae.txt"), c.kept) << c.what;
        EXPECT_EQ(session.Records().BestTime, c.kept ? 42 : NoRecordTime) << c.what;
    }
}

TEST_F(GameSessionTest, ASolvedGameReadKeepsNoRecord)
{
    session.Records().BestTime = NoRecordTime;
    Read(SolvedLines);
    EXPECT_TRUE(session.Finish());
    // The board is solved, so Finish returns true, yet the phase stays. Without that, the file's
    // 80 seconds could be kept as a best time the player never earned here.
    EXPECT_EQ(session.Phase(), GamePhase::GameRead) << "a game read is not finished by the player";
    session.KeepBestTime();
    EXPECT_FALSE(std::filesystem::exists(RecordsFile));
}

TEST_F(GameSessionTest, ATypedNumberIsChosenAndNeverTakesItselfBack)
{
    Read(ExampleLines);
    session.Start();
    // Type returns an empty optional when there is nothing to do, as for a number the cell already
    // holds. A value means that a move was tried, and Refused tells whether the rules turned it
    // down.
    ASSERT_TRUE(session.Type(1, 1, 1));
    EXPECT_EQ(session.Puzzle().CurrentNumber, 1);
    EXPECT_FALSE(session.Type(1, 1, 1)) << "typed again";
    EXPECT_EQ(session.Puzzle().Cell(1, 1).Number, 1);
    const std::optional<Refusal> refused = session.Type(2, 1, 1);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->Refused()) << "a second 1 in the room";
    // Typing 0 empties the cell.
    ASSERT_TRUE(session.Type(1, 1, 0));
    EXPECT_EQ(session.Puzzle().Cell(1, 1).Number, 0);
    EXPECT_EQ(session.Puzzle().CurrentNumber, 1) << "emptying keeps the chosen number";
}

// What the window asks before it acts: whether a restart loses moves, a
// board is to be finished first, a game is worth keeping.
TEST_F(GameSessionTest, TheQuestionsOfAGameOnItsWay)
{
    Read(ExampleLines);
    session.Start();
    EXPECT_FALSE(session.WorthKeeping()) << "nothing played";
    ASSERT_TRUE(session.ToggleMark(1, 1, 2));
    EXPECT_TRUE(session.WorthKeeping()) << "a mark";
    ASSERT_FALSE(session.Place(1, 1, 1).Refused());
    EXPECT_FALSE(session.StartLosesMoves()) << "nothing unsaved";
    // Set by hand because Place leaves the flag alone; moves on the board do not by themselves
    // make a restart ask.
    session.Records().UnsavedChanges = true;
    EXPECT_TRUE(session.StartLosesMoves());
    // Takes back the number and the mark, since SolveExample would otherwise remove the 1 at (1,
    // 1) instead of placing it.
    session.Undo();
    session.Undo();
    SolveExample();
    EXPECT_TRUE(session.SolvedWhileRunning());
    EXPECT_FALSE(session.WorthKeeping()) << "a game that is over";
    ASSERT_TRUE(session.Finish());
    EXPECT_FALSE(session.SolvedWhileRunning()) << "finished, the clock stopped";
}

// A game played on after it was solved (as earlier versions let it):
// the step back to the solution finishes it while the clock runs only.
TEST_F(GameSessionTest, AStepBackToTheSolutionIsToBeFinishedWhileTheClockRuns)
{
    Read(ExampleLines);
    session.Start();
    SolveExample();
    // Placing 0 empties the last cell. The first Undo restores its 1 and with it the solution, the
    // second takes back the move that set it, and Redo solves the board again.
    ASSERT_FALSE(session.Place(1, 4, 0).Refused());
    EXPECT_TRUE(session.Undo());
    EXPECT_FALSE(session.Undo()) << "no longer solved";
    EXPECT_TRUE(session.Redo());
    ASSERT_TRUE(session.Finish());
    EXPECT_FALSE(session.Undo()) << "the clock stopped";
    EXPECT_FALSE(session.Redo()) << "the clock stopped, though solved again";
}

TEST_F(GameSessionTest, ComposingTogglesLinesAndCountsOnlyGivensThatChange)
{
    Read(ExampleLines);
    session.Compose();
    // BoardGrid holds cells and the edges between them: (1, 1) is a cell, (1, 2) and (1, 4) are
    // edges. Toggling swaps an edge between styles 1 and 2 and leaves a cell as it is.
    const auto style = [&](int i, int j) { return session.Puzzle().BoardGrid[i][j].Style; };
    ASSERT_EQ(style(1, 2), 1);
    ASSERT_EQ(style(1, 4), 2);
    session.ToggleEdge(1, 2);
    session.ToggleEdge(1, 4);
    EXPECT_EQ(style(1, 2), 2);
    EXPECT_EQ(style(1, 4), 1);
    session.ToggleEdge(1, 1);
    EXPECT_EQ(style(1, 1), 0) << "a cell";

    EXPECT_FALSE(session.PlaceGiven(1, 2, 2)) << "the given it holds";
    // Neither the repeated given nor the edges toggled above count as a change to save.
    EXPECT_FALSE(session.Records().UnsavedChanges);
    EXPECT_TRUE(session.PlaceGiven(1, 1, 3));
    EXPECT_EQ(session.Puzzle().Cell(1, 1).Number, 3);
    EXPECT_TRUE(session.Records().UnsavedChanges);
}

TEST_F(GameSessionTest, NotesGoWithTheGameAndStartingAgainDropsThem)
{
    Read(GameLines);
    // GameLines has put a 1 at (1, 1), so the mark offered for that cell is dropped and the one
    // for the empty (1, 3) stays.
    session.TakeNotes({{{1, 3, SetOf({1, 4})}, {1, 1, SetOf({2})}}, true});
    const GameNotes notes = session.Notes();
    ASSERT_EQ(notes.Marks.size(), 1u) << "a filled cell keeps no marks";
    EXPECT_EQ(notes.Marks[0].Marks, SetOf({1, 4}));
    EXPECT_TRUE(notes.Helped);
    session.Start();
    EXPECT_TRUE(session.Notes().Marks.empty());
    EXPECT_FALSE(session.Helped());
}

}  // namespace
}  // namespace qv::test
