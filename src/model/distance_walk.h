#pragma once

#include "model/board.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qv {

// The size of a grid whose rows and columns count from 1.
struct GridExtent {
    int Rows = 0;
    int Cols = 0;
};

inline GridExtent ExtentOf(const Board& board) { return {board.RowCount, board.ColCount}; }

// How many of the k nearest cells from (row, col) in direction (dr, dc)
// lie on the board: fewer than k where the frame comes first.
constexpr int StepsToward(GridExtent extent, int row, int col, int k, int dr, int dc)
{
    const int toFrame = dr < 0 ? row - 1 : dr > 0 ? extent.Rows - row : dc < 0 ? col - 1 : extent.Cols - col;
    return std::min(k, toFrame);
}

// Visits those cells, nearest first, until visit returns false.
template <typename Visit>
void WalkDirection(GridExtent extent, int row, int col, int k, int dr, int dc, Visit visit)
{
    const int steps = StepsToward(extent, row, col, k, dr, dc);
    for (int d = 1; d <= steps; ++d)
        if (!visit(row + d * dr, col + d * dc))
            return;
}

// Up, down, left and right, as (dr, dc): the column's two ways, then the row's.
inline constexpr std::array<std::pair<int, int>, 4> DistanceDirections{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// Calls way(dr, dc) for each of DistanceDirections in order, unrolled, so
// that each call may be compiled with constant steps.
template <typename Way>
constexpr void ForEachDirection(Way way)
{
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (way(DistanceDirections[I].first, DistanceDirections[I].second), ...);
    }(std::make_index_sequence<DistanceDirections.size()>{});
}

// The same in every direction of DistanceDirections, in that order: the
// cells in which an equal k would stand too close.
template <typename Visit>
void WalkWithinDistance(GridExtent extent, int row, int col, int k, Visit visit)
{
    for (const auto& [dr, dc] : DistanceDirections)
        WalkDirection(extent, row, col, k, dr, dc, visit);
}

// Visits the cells of the room of (row, col) in reading order, the cell
// itself included, until visit returns false.
template <typename Visit>
void ForEachCellOfRoom(const Board& board, int row, int col, Visit visit)
{
    const std::uint16_t room = board.Cell(row, col).Room;
    for (int r = 1; r <= board.RowCount; ++r)
        for (int c = 1; c <= board.ColCount; ++c)
            if (board.Cell(r, c).Room == room && !visit(r, c))
                return;
}

}  // namespace qv
