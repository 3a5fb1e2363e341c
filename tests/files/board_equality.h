#pragma once

#include "model/board.h"

namespace qv::test {

// Every field of the board model, stale entries of its fixed arrays
// included, so that "nothing changed" means nothing at all.
inline bool SameBoard(const Board& a, const Board& b)
{
    const auto sameNode = [](const GridNode& x, const GridNode& y) {
        return x.Style == y.Style && x.Room == y.Room && x.Number == y.Number && x.Editable == y.Editable;
    };
    const auto sameRoom = [](const RoomRecord& x, const RoomRecord& y) {
        return x.CellCount == y.CellCount && x.Missing == y.Missing && x.Given == y.Given;
    };
    const auto sameMove = [](const MoveEntry& x, const MoveEntry& y) {
        return x.Row == y.Row && x.Col == y.Col && x.OldNumber == y.OldNumber && x.NewNumber == y.NewNumber;
    };
    for (int i = 0; i < GridSide; ++i)
        if (!std::equal(a.BoardGrid[i].begin(), a.BoardGrid[i].end(), b.BoardGrid[i].begin(), sameNode))
            return false;
    return a.RowCount == b.RowCount && a.ColCount == b.ColCount && a.RoomCount == b.RoomCount &&
           a.AppMode == b.AppMode && a.CurrentNumber == b.CurrentNumber && a.MoveCount == b.MoveCount &&
           std::equal(a.RoomTable.begin(), a.RoomTable.end(), b.RoomTable.begin(), sameRoom) &&
           std::equal(a.MoveLog.begin(), a.MoveLog.end(), b.MoveLog.begin(), sameMove);
}

}  // namespace qv::test
