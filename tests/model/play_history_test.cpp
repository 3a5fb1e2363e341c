/*
 * Drives PlayHistory, which puts number moves and pencil marks into one line of steps, so that
 * Undo and Redo treat a number and the marks it removed as one step. The fixture builds a board in
 * Play mode, lays a history over it and its marks, and restarts that history. Tests act through
 * the history and read the outcome from the board, the marks and the observer, which board and
 * history share. Moves made on the board directly are used to show how Undo goes on once the
 * history has no steps of its own.
 */
#include "board_fixture.h"
#include "model/play_history.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv::test {
namespace {

class PlayHistoryTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the history goes before the marks, the board and
    // the observer it was built on. Keep this order.
    RecordingObserver observer;
    std::unique_ptr<Board> board;
    std::unique_ptr<PencilMarks> marks = std::make_unique<PencilMarks>();
    std::unique_ptr<PlayHistory> history;

    void Play(const std::vector<std::string>& rooms, const std::vector<std::string>& givens = {})
    {
        board = MakeBoard(observer, rooms, givens);
        board->AppMode = Mode::Play;
        history = std::make_unique<PlayHistory>(*board, *marks, observer);
        history->Restart();
    }

    // Shows row 1 as one digit per cell, with 0 for an empty one. It suits numbers up to 9; larger
    // ones would come out as other characters.
    std::string Numbers() const
    {
        std::string row;
        for (int c = 1; c <= board->ColCount; ++c)
            row += char('0' + board->Cell(1, c).Number);
        return row;
    }

    // Toggles, so a number listed twice ends up unmarked. Each entry is a step of its own for
    // Undo.
    void Mark(int row, int col, std::initializer_list<unsigned> ks)
    {
        for (unsigned k : ks)
            ASSERT_TRUE(history->ToggleMark(row, col, int(k)));
    }
};

// The row goes 1000, 1020, 3020, the third move replacing the 1 by a 3. Two undos lead back to
// 1000 and two redos forward to 3020.
TEST_F(PlayHistoryTest, RedoMakesUndoneMovesAgainUntilANewMove)
{
    Play({"aaaa"});
    history->PlaceNumber(1, 1, 1);
    history->PlaceNumber(1, 3, 2);
    history->PlaceNumber(1, 1, 3);
    history->Undo();
    history->Undo();
    EXPECT_EQ(Numbers(), "1000");
    EXPECT_TRUE(observer.redoEnabled);
    history->Redo();
    EXPECT_EQ(Numbers(), "1020");
    EXPECT_EQ(board->MoveCount, 2);
    EXPECT_TRUE(history->CanRedo());
    history->Redo();
    EXPECT_EQ(Numbers(), "3020");
    EXPECT_FALSE(observer.redoEnabled);
    // A redone move is logged with its old number 1, just as it was first made, so it can be
    // undone again.
    const MoveEntry last = board->MoveLog[3];
    EXPECT_EQ((std::array<int, 4>{last.Row, last.Col, last.OldNumber, last.NewNumber}), (std::array<int, 4>{1, 1, 1, 3}));

    history->Undo();
    // A new move after an undo drops the undone 3 for good, so the Redo below changes nothing.
    history->PlaceNumber(1, 4, 4);
    EXPECT_FALSE(history->CanRedo());
    EXPECT_FALSE(observer.redoEnabled);
    history->Redo();
    EXPECT_EQ(Numbers(), "1024");
}

TEST_F(PlayHistoryTest, UndoReachesBackOverMovesReadBeforeTheRestart)
{
    Play({"aaa"});
    // These two moves bypass the history and are known to the board's log alone.
    board->PlaceNumber(1, 1, 1);
    board->PlaceNumber(1, 2, 3);
    Mark(1, 3, {2});
    // Restart clears the marks and the redo steps but leaves the board's log. Undo therefore takes
    // back the 3, then the 1, and the third call finds nothing to do.
    history->Restart();
    EXPECT_TRUE(marks->Empty());
    EXPECT_FALSE(history->CanRedo());
    history->Undo();
    EXPECT_EQ(Numbers(), "100");
    EXPECT_EQ(board->MoveCount, 1);
    history->Undo();
    history->Undo();
    EXPECT_EQ(Numbers(), "000");
    EXPECT_FALSE(observer.undoEnabled);
}

TEST_F(PlayHistoryTest, MarksOnlyInEmptyCellsAndClearedByANumber)
{
    Play({"aaa"}, {"1.."});
    EXPECT_FALSE(history->ToggleMark(1, 1, 2));
    // Four steps: 2 on, 3 on, 3 off, 14 on. Marks are not held to the room's size, so 14 is
    // accepted in a room of three.
    Mark(1, 2, {2, 3, 3, 14});
    EXPECT_EQ(marks->At(1, 2), SetOf({2, 14}));
    observer.calls.clear();
    history->PlaceNumber(1, 2, 3);
    EXPECT_EQ(marks->At(1, 2), NumberSet());
    EXPECT_EQ(std::count(observer.calls.begin(), observer.calls.end(), "DrawCell 1 3"), 2) << "number, then marks";
    EXPECT_FALSE(history->ToggleMark(1, 2, 2));
    history->Undo();
    EXPECT_EQ(Numbers(), "100");
    EXPECT_EQ(marks->At(1, 2), SetOf({2, 14}));
    // The undo above brought back the emptied cell and its marks together. This one takes back the
    // step before it, the mark 14.
    history->Undo();
    EXPECT_EQ(marks->At(1, 2), SetOf({2}));
    history->Redo();
    history->Redo();
    EXPECT_EQ(Numbers(), "130");
    EXPECT_EQ(marks->At(1, 2), NumberSet());
    history->Undo();
    EXPECT_EQ(marks->At(1, 2), SetOf({2, 14}));
}

TEST_F(PlayHistoryTest, AutomaticRemovalTakesTheMarkFromTheRoomAndTheCellsWithinReach)
{
    // Room a is the left column pair and row 1; 2 placed at (1, 1) reaches
    // two cells right and down.
    Play({"aaaab", "acccb", "dcccb", "ddeee"});
    const std::vector<std::pair<int, int>> cells{{1, 4}, {2, 1}, {1, 2}, {3, 1}, {4, 1}, {2, 2}, {1, 5}};
    // Both numbers are marked so that the test can tell removal of the placed 2 from clearing the
    // whole cell.
    for (const auto& [r, c] : cells)
        Mark(r, c, {2, 3});
    history->AutoRemoval = true;
    history->PlaceNumber(1, 1, 2);
    const struct {
        int row, col;
        NumberSet marks;
    } expected[]{
        {1, 4, SetOf({3})},      // same room, out of reach
        {2, 1, SetOf({3})},      // same room, in reach
        {1, 2, SetOf({3})},      // same room
        {3, 1, SetOf({3})},      // other room, two below
        {4, 1, SetOf({2, 3})},   // other room, three below
        {2, 2, SetOf({2, 3})},   // diagonal
        {1, 5, SetOf({2, 3})},   // other room, out of reach
    };
    for (const auto& e : expected)
        EXPECT_EQ(marks->At(e.row, e.col), e.marks) << e.row << ", " << e.col;
    // The marks removed from four cells come back with the number in a single undo.
    history->Undo();
    for (const auto& [r, c] : cells)
        EXPECT_EQ(marks->At(r, c), SetOf({2, 3})) << r << ", " << c;
    history->Redo();
    EXPECT_EQ(marks->At(3, 1), SetOf({3}));

    history->AutoRemoval = false;
    // The undo restores the 2s with AutoRemoval already off. The same placement then leaves them
    // alone, so (3, 1) keeps both marks.
    history->Undo();
    history->PlaceNumber(1, 1, 2);
    EXPECT_EQ(marks->At(3, 1), SetOf({2, 3}));
}

TEST_F(PlayHistoryTest, RefusedMovesAndMarksLeaveTheHistoryAlone)
{
    Play({"aab"}, {"..1"});
    // Allowed, since one cell lies between this 1 and the given at (1, 3). Undoing it leaves a
    // step to redo, which the refusals below must not drop.
    history->PlaceNumber(1, 1, 1);
    history->Undo();
    EXPECT_EQ(history->PlaceNumber(1, 2, 3).Reasons, std::uint8_t(RefusalReason::RoomTooSmall));
    EXPECT_EQ(history->PlaceNumber(1, 3, 1).Reasons, std::uint8_t(RefusalReason::GivenCell));
    EXPECT_FALSE(history->ToggleMark(1, 3, 1));
    EXPECT_TRUE(history->CanRedo());
    EXPECT_EQ(board->MoveCount, 0);
}

TEST_F(PlayHistoryTest, AFullHistoryRefusesStepsAndStillUndoes)
{
    Play({"ab"});
    for (std::size_t n = 0; n < PlayHistory::StepCapacity; ++n)
        ASSERT_TRUE(history->ToggleMark(1, 1, 1));
    EXPECT_FALSE(history->ToggleMark(1, 1, 1));
    // LogFull here comes from the history's own capacity: the board's log is still empty.
    EXPECT_EQ(history->PlaceNumber(1, 2, 1).Reasons, std::uint8_t(RefusalReason::LogFull));
    EXPECT_EQ(board->MoveCount, 0);
    history->Undo();
    // The last toggle had removed the mark, so undoing it shows the mark again. That holds while
    // StepCapacity is even.
    EXPECT_EQ(marks->At(1, 1), NumberSet::Of(1));
    EXPECT_FALSE(history->PlaceNumber(1, 2, 1).Refused());
}

}  // namespace
}  // namespace qv::test
