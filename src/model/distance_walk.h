#pragma once

#include "model/board.h"

#include <array>
#include <utility>

namespace qv {

// Visits the k nearest cells from (row, col) in direction (dr, dc), fewer
// where the frame comes first, until visit returns false.
template <typename Visit>
void WalkDirection(const Board& board, int row, int col, int k, int dr, int dc, Visit visit)
{
    int r = row + dr;
    int c = col + dc;
    for (int steps = 0; steps < k && r >= 1 && r <= board.RowCount && c >= 1 && c <= board.ColCount; ++steps) {
        if (!visit(r, c))
            return;
        r += dr;
        c += dc;
    }
}

// Up, down, left and right, as (dr, dc): the column's two ways, then the row's.
inline constexpr std::array<std::pair<int, int>, 4> DistanceDirections{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// The same in every direction of DistanceDirections, in that order: the
// cells in which an equal k would stand too close.
template <typename Visit>
void WalkWithinDistance(const Board& board, int row, int col, int k, Visit visit)
{
    for (const auto& [dr, dc] : DistanceDirections)
        WalkDirection(board, row, col, k, dr, dc, visit);
}

// Visits every cell of the room of (row, col), the cell itself included.
template <typename Visit>
void ForEachCellOfRoom(const Board& board, int row, int col, Visit visit)
{
    const std::uint16_t room = board.Cell(row, col).Room;
    for (int r = 1; r <= board.RowCount; ++r)
        for (int c = 1; c <= board.ColCount; ++c)
            if (board.Cell(r, c).Room == room)
                visit(r, c);
}

}  // namespace qv
