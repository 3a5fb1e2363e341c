#include "model/refusal.h"

#include "model/distance_walk.h"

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
    if (k == 0 || cell.Number == k)
        return refusal;
    if (!board.RoomTable[cell.Room].Missing.Contains(unsigned(k))) {
        const std::uint8_t before = refusal.CellCount;
        ForEachCellOfRoom(board, row, col, [&](int r, int c) {
            if (board.Cell(r, c).Number == k)
                refusal.Add(r, c);
        });
        refusal.Add(refusal.CellCount > before ? RefusalReason::RoomHolds : RefusalReason::RoomTooSmall);
    }
    for (const auto& [dr, dc] : DistanceDirections) {
        const RefusalReason reason = dc == 0 ? RefusalReason::TooCloseInColumn : RefusalReason::TooCloseInRow;
        WalkDirection(ExtentOf(board), row, col, k, dr, dc, [&](int r, int c) {
            if (board.Cell(r, c).Number != k)
                return true;
            refusal.Add(r, c);
            refusal.Add(reason);
            return false;
        });
    }
    return refusal;
}

}  // namespace qv
