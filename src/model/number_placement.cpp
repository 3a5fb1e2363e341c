/*
 * Changes the numbers on the board and, while solving, keeps each room's Missing set and the move
 * log in step with the cells. PlaceNumber and Undo both go through Apply, which tests the rules
 * before it touches a cell; PlaceNumber then logs the move, Undo does not. The rule check and
 * IsSolved read Missing, so it must be set up before solving starts.
 */
#include "model/board.h"
#include "model/errors.h"
#include "model/rule_check.h"

#include <string>

namespace qv {

namespace {

void CheckNumber(int k)
{
    if (k < 0 || k > MaxNumber)
        throw RangeError("number " + std::to_string(k) + " is outside 0..14");
}

}  // namespace

void Board::CheckCell(int row, int col) const
{
    if (row < 1 || row > RowCount || col < 1 || col > ColCount)
        throw RangeError("cell (" + std::to_string(row) + ", " + std::to_string(col) + ") is outside the board");
}

void Board::RemoveNumber(int row, int col, int v)
{
    Cell(row, col).Number = 0;
    RoomOf(row, col).Missing += NumberSet::Of(v);
    observer_->DrawCell(std::uint8_t(2 * row - 1), std::uint8_t(2 * col - 1));
}

void Board::PutNumber(int row, int col, int v)
{
    Cell(row, col).Number = std::uint8_t(v);
    RoomOf(row, col).Missing -= NumberSet::Of(v);
    observer_->DrawCell(std::uint8_t(2 * row - 1), std::uint8_t(2 * col - 1));
}

// On false the board is unchanged and move is not filled in. Placing the number that already
// stands there takes it away: k = 5 on a 5 empties the cell and gives a move from 5 to 0.
bool Board::Apply(int row, int col, int k, MoveEntry& move)
{
    const GridNode& cell = Cell(row, col);
    if (!cell.Editable)
        return false;
    const int old = cell.Number;
    int now = 0;
    if (k > 0 && old == k) {
        RemoveNumber(row, col, old);
    } else if (k > 0) {
        if (BreaksRules(BoardNumbers(*this), row, col, k))
            return false;
        // The old number has to return to Missing before the cell is overwritten, or the room
        // would count it as still placed.
        if (old > 0)
            RemoveNumber(row, col, old);
        PutNumber(row, col, k);
        now = k;
    } else {
        if (old == 0)
            return false;
        RemoveNumber(row, col, old);
    }
    move = {std::uint8_t(row), std::uint8_t(col), std::uint8_t(old), std::uint8_t(now)};
    return true;
}

void Board::PlaceNumber(int row, int col, int k)
{
    CheckCell(row, col);
    CheckNumber(k);
    if (AppMode == Mode::Edit) {
        GridNode& cell = Cell(row, col);
        cell.Number = std::uint8_t(k);
        // In edit mode a number becomes a given and 0 frees the cell; Missing and the log stay as
        // they are.
        cell.Editable = k == 0;
        observer_->DrawCell(std::uint8_t(2 * row - 1), std::uint8_t(2 * col - 1));
        return;
    }
    // A full log cannot take the move, and every change outside edit mode
    // must be logged for undo to stay right: refuse it whole.
    if (MoveCount == MoveLogCapacity)
        return;
    MoveEntry move;
    if (!Apply(row, col, k, move))
        return;
    // Entries count from 1, so MoveCount is also the index of the last move.
    MoveLog[++MoveCount] = move;
    observer_->SetUndoEnabled(true);
}

void Board::SelectNumber(int k)
{
    CheckNumber(k);
    CurrentNumber = std::uint8_t(k);
    observer_->DrawBoard();
}

bool Board::IsSolved() const
{
    for (int k = RoomCount; k >= 1; --k)
        if (!RoomTable[k].Missing.Empty())
            return false;
    return true;
}

void Board::Undo()
{
    if (MoveCount == 0)
        return;
    const MoveEntry last = MoveLog[MoveCount];
    // The reverse move is applied under the rules of solving but never
    // logged, so undo works on a full log too.
    MoveEntry reverse;
    // A logged move never has equal old and new numbers, so Apply cannot mistake the reverse for
    // taking the number away. The entry itself stays above MoveCount, where a redo finds it.
    if (Apply(last.Row, last.Col, last.OldNumber, reverse))
        --MoveCount;
    observer_->SetUndoEnabled(MoveCount > 0);
}

}  // namespace qv
