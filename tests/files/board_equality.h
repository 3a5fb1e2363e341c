#pragma once

#include "model/board.h"

#include <algorithm>

namespace qv::test {

// The board's fields, with the grid compared up to node lastNode in both
// directions, the room table up to lastRoom and the move log up to lastMove.
inline bool SameFields(const Board& a, const Board& b, int lastNode, int lastRoom, int lastMove)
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
    for (int i = 0; i <= lastNode; ++i)
        if (!std::equal(a.BoardGrid[i].begin(), a.BoardGrid[i].begin() + lastNode + 1, b.BoardGrid[i].begin(), sameNode))
            return false;
    return a.RowCount == b.RowCount && a.ColCount == b.ColCount && a.RoomCount == b.RoomCount &&
           a.AppMode == b.AppMode && a.CurrentNumber == b.CurrentNumber && a.MoveCount == b.MoveCount &&
           std::equal(a.RoomTable.begin(), a.RoomTable.begin() + lastRoom + 1, b.RoomTable.begin(), sameRoom) &&
           std::equal(a.MoveLog.begin(), a.MoveLog.begin() + lastMove + 1, b.MoveLog.begin(), sameMove);
}

// Every field, stale entries of the fixed arrays included, so that "nothing
// changed" means nothing at all.
inline bool SameBoard(const Board& a, const Board& b)
{
    return SameFields(a, b, GridSide - 1, int(a.RoomTable.size()) - 1, MoveLogCapacity);
}

// What the board shows: its nodes, rooms and moves in use.
inline bool SameBoardInUse(const Board& a, const Board& b)
{
    return SameFields(a, b, 2 * std::max(a.RowCount, a.ColCount), a.RoomCount, a.MoveCount);
}

}  // namespace qv::test
