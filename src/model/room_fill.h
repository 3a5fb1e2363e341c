#pragma once

#include "model/board.h"
#include "model/distance_walk.h"

namespace qv {

// Fills the room of `start` as the thin edges of the grid join cells, whatever
// the rooms last analysed: claim(row, col) takes a cell for the room and says
// whether it was free; visit(row, col) sees each claimed cell once, when it
// leaves the stack. The four neighbours are tried up, down, left, right; a
// thin frame edge leads nowhere. Stack: std::vector's push_back, back,
// pop_back and empty over CellPos.
template <typename Stack, typename Claim, typename Visit>
void FillRoom(const Board& board, CellPos start, Stack& stack, Claim claim, Visit visit)
{
    const GridExtent extent = ExtentOf(board);
    const auto take = [&](int row, int col) {
        if (claim(row, col))
            stack.push_back({std::uint8_t(row), std::uint8_t(col)});
    };
    take(start.Row, start.Col);
    while (!stack.empty()) {
        const CellPos p = stack.back();
        stack.pop_back();
        visit(p.Row, p.Col);
        ForEachDirection([&](int dr, int dc) {
            if (StepsToward(extent, p.Row, p.Col, 1, dr, dc) == 1 &&
                board.BoardGrid[std::size_t(2 * p.Row - 1 + dr)][std::size_t(2 * p.Col - 1 + dc)].Style == ThinLine)
                take(p.Row + dr, p.Col + dc);
        });
    }
}

}  // namespace qv
