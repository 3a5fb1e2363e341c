#pragma once

#include "solver/solver.h"

#include <string>
#include <vector>

namespace qv::test {

// A solution as one string per row, hexadecimal digits, to compare with
// grids worked out by hand.
inline std::vector<std::string> Rows(const SolutionGrid& grid)
{
    std::vector<std::string> rows;
    for (int r = 1; r <= grid.Rows; ++r) {
        std::string& row = rows.emplace_back();
        for (int c = 1; c <= grid.Cols; ++c)
            row += "0123456789ABCDEF"[grid.At(r, c)];
    }
    return rows;
}

// Plays every free cell of the solution through the rules of the game.
inline void PlaySolution(Board& board, const SolutionGrid& grid)
{
    board.AppMode = Mode::Play;
    for (int r = 1; r <= grid.Rows; ++r)
        for (int c = 1; c <= grid.Cols; ++c)
            if (board.Cell(r, c).Editable)
                board.PlaceNumber(r, c, grid.At(r, c));
}

}  // namespace qv::test
