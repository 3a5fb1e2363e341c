/*
 * Works out why a number would be refused at a cell and which cells forbid it. WhyRefused first
 * deals with the full log, the given cell and emptying, then lets ForEachBrokenRule report the
 * broken rules one by one and gathers them in a Refusal. It changes nothing, so it can be asked
 * after the board has turned a move down; row and col are taken unchecked.
 */
#include "model/refusal.h"

#include "model/rule_check.h"

#include <algorithm>

namespace qv {

void Refusal::Add(int row, int col)
{
    const auto end = Cells.begin() + CellCount;
    const bool known = std::any_of(Cells.begin(), end, [&](CellPos c) { return c.Row == row && c.Col == col; });
    if (!known && CellCount < MaxCells)
        Cells[CellCount++] = {std::uint8_t(row), std::uint8_t(col)};
}

Refusal WhyRefused(const Board& board, int row, int col, int k)
{
    Refusal refusal;
    const GridNode& cell = board.Cell(row, col);
    if (board.MoveCount == MoveLogCapacity) {
        refusal.Add(RefusalReason::LogFull);
        return refusal;
    }
    if (!cell.Editable) {
        refusal.Add(row, col);
        refusal.Add(RefusalReason::GivenCell);
        return refusal;
    }
    if (k == 0 && cell.Number == 0)
        refusal.Add(RefusalReason::AlreadyEmpty);
    // Placing the number that already stands there removes it, which breaks no rule.
    if (k == 0 || cell.Number == k)
        return refusal;
    // Held back until the check has ended, because a room too small is reported before the cells
    // that hold the number.
    bool roomHolds = false;
    bool roomTooSmall = false;
    ForEachBrokenRule(BoardNumbers(board), row, col, k, [&](BrokenRule rule, int r, int c) {
        switch (rule) {
        case BrokenRule::RoomTooSmall:
            roomTooSmall = true;
            return LookOn::SameWay;
        case BrokenRule::RoomHolds:
            roomHolds = true;
            refusal.Add(r, c);
            return LookOn::SameWay;
        case BrokenRule::TooCloseInColumn:
            refusal.Add(RefusalReason::TooCloseInColumn);
            break;
        case BrokenRule::TooCloseInRow:
            refusal.Add(RefusalReason::TooCloseInRow);
            break;
        }
        // The nearest equal number in a direction is the one to show.
        refusal.Add(r, c);
        return LookOn::NextWay;
    });
    // A room that holds the number already says more than its size.
    if (roomHolds)
        refusal.Add(RefusalReason::RoomHolds);
    else if (roomTooSmall)
        refusal.Add(RefusalReason::RoomTooSmall);
    return refusal;
}

}  // namespace qv
