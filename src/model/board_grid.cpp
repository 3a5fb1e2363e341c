/*
 * Sets the size of a board and lays out its grid, where cells share one array with the edges and
 * corners between them. Cell (row, col) is node (2 * row - 1, 2 * col - 1), so a 2 by 3 board uses
 * nodes 0..4 by 0..6. SetSize changes the counts alone; ResetGrid has to follow to build the nodes
 * for them.
 */
#include "model/board.h"
#include "model/errors.h"

#include <string>
#include <utility>

namespace qv {

void CheckBoardSize(int rows, int cols)
{
    for (const auto& [side, what] : {std::pair{rows, "row count"}, std::pair{cols, "column count"}})
        if (side < 1 || side > MaxBoardSide)
            throw RangeError(std::string(what) + " " + std::to_string(side) + " is outside 1..127");
}

void Board::SetSize(int rows, int cols)
{
    CheckBoardSize(rows, cols);
    RowCount = std::uint8_t(rows);
    ColCount = std::uint8_t(cols);
}

void Board::ResetGrid()
{
    CheckBoardSize(RowCount, ColCount);
    const int lastRow = 2 * RowCount;
    const int lastCol = 2 * ColCount;
    for (int i = 0; i <= lastRow; ++i) {
        BoardGrid[i][0].Style = ThickLine;
        BoardGrid[i][lastCol].Style = ThickLine;
    }
    for (int j = 0; j <= lastCol; ++j) {
        BoardGrid[0][j].Style = ThickLine;
        BoardGrid[lastRow][j].Style = ThickLine;
    }
    for (int i = 1; i < lastRow; ++i) {
        for (int j = 1; j < lastCol; ++j) {
            GridNode& node = BoardGrid[i][j];
            // Odd, odd is a cell and starts over from a default node; edges and corners change in
            // style only.
            if (i % 2 == 1 && j % 2 == 1)
                node = GridNode{};
            else
                node.Style = ThinLine;
        }
    }
}

}  // namespace qv
