#include "model/refusal.h"

#include "model/distance_walk.h"

namespace qv {

void Refusal::Add(int row, int col)
{
    if (CellCount < MaxCells)
        Cells[CellCount++] = {std::uint8_t(row), std::uint8_t(col)};
}

Refusal WhyRefused(const Board& board, int row, int col, int k)
{
    Refusal refusal;
    const GridNode& cell = board.Cell(row, col);
    const auto refuse = [&refusal](RefusalReason reason) {
        refusal.Reason = reason;
        return refusal;
    };
    if (board.MoveCount == MoveLogCapacity)
        return refuse(RefusalReason::LogFull);
    if (!cell.Editable) {
        refusal.Add(row, col);
        return refuse(RefusalReason::GivenCell);
    }
    if (k == 0)
        return refuse(cell.Number == 0 ? RefusalReason::AlreadyEmpty : RefusalReason::None);
    if (cell.Number == k)
        return refusal;
    if (!board.RoomTable[cell.Room].Missing.Contains(unsigned(k))) {
        ForEachCellOfRoom(board, row, col, [&](int r, int c) {
            if (board.Cell(r, c).Number == k)
                refusal.Add(r, c);
        });
        return refuse(refusal.CellCount > 0 ? RefusalReason::RoomHolds : RefusalReason::RoomTooSmall);
    }
    WalkWithinDistance(board, row, col, k, [&](int r, int c) {
        if (board.Cell(r, c).Number != k)
            return true;
        refusal.Add(r, c);
        return false;
    });
    return refuse(refusal.CellCount > 0 ? RefusalReason::TooClose : RefusalReason::None);
}

}  // namespace qv
