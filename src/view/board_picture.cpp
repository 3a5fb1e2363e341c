/*
 * Flattens a board into two row-by-row lists, whose push order must match the index arithmetic of
 * ThickAt and At.
 */
#include "view/board_picture.h"

namespace qv {

BoardPicture PictureOf(const Board& board)
{
    BoardPicture picture{board.RowCount, board.ColCount, {}, {}};
    const int height = 2 * board.RowCount + 1;
    const int width = 2 * board.ColCount + 1;
    picture.Thick.reserve(std::size_t(height * width));
    // Cell and corner nodes store false to keep the indices whole: with 3 columns, node (1, 2) is
    // entry 1 * 7 + 2 = 9.
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j)
            picture.Thick.push_back((i + j) % 2 == 1 && board.BoardGrid[i][j].Style == ThickLine);
    picture.Cells.reserve(std::size_t(board.RowCount * board.ColCount));
    for (int r = 1; r <= board.RowCount; ++r)
        for (int c = 1; c <= board.ColCount; ++c)
            picture.Cells.push_back({board.Cell(r, c).Number, !board.Cell(r, c).Editable});
    return picture;
}

}  // namespace qv
