#pragma once

#include "model/board.h"

#include <cstdint>
#include <vector>

namespace qv {

struct PictureCell {
    std::uint8_t Number = 0;   // 0 empty
    bool Given = false;
};

// What a board shows on paper, its room borders and its numbers, small
// enough that a booklet keeps a hundred while one board is read after
// another.
struct BoardPicture {
    int Rows = 0;
    int Cols = 0;
    // Per node (i, j), row by row over (2 Rows + 1) x (2 Cols + 1): whether
    // a thick line runs there.
    std::vector<bool> Thick;
    std::vector<PictureCell> Cells;   // row by row

    bool ThickAt(int i, int j) const { return Thick[std::size_t(i * (2 * Cols + 1) + j)]; }
    // Rows and columns from 1, as on the board.
    const PictureCell& At(int row, int col) const { return Cells[std::size_t((row - 1) * Cols + (col - 1))]; }
};

// The board's borders, its givens and the numbers entered on it.
BoardPicture PictureOf(const Board& board);

}  // namespace qv
