/*
 * Converts between the board, with rows and columns from 1 and borders in its drawing, and the
 * flat puzzle with cells and rooms from 0. PuzzleOf relies on rooms already analysed; WritePuzzle
 * draws the borders first and has the board derive its rooms from them.
 */
#include "model/errors.h"
#include "solver/puzzle.h"

#include <string>

namespace qv {

Puzzle PuzzleOf(const Board& board)
{
    Puzzle puzzle;
    puzzle.Rows = board.RowCount;
    puzzle.Cols = board.ColCount;
    puzzle.Room.resize(puzzle.CellCount());
    puzzle.Rooms.resize(board.RoomCount);
    puzzle.Givens.resize(puzzle.CellCount());
    for (int r = 1; r <= puzzle.Rows; ++r) {
        for (int c = 1; c <= puzzle.Cols; ++c) {
            const GridNode& node = board.Cell(r, c);
            if (node.Room < 1 || node.Room > board.RoomCount)
                throw RangeError("cell (" + std::to_string(r) + ", " + std::to_string(c) +
                                 ") lies in no room: the rooms have not been analysed");
            const int cell = (r - 1) * puzzle.Cols + (c - 1);
            puzzle.Room[cell] = node.Room - 1;
            puzzle.Rooms[node.Room - 1].push_back(cell);
            if (!node.Editable)
                puzzle.Givens[cell] = node.Number;
        }
    }
    return puzzle;
}

void WritePuzzle(const Puzzle& puzzle, Board& board)
{
    board.SetSize(puzzle.Rows, puzzle.Cols);
    board.ResetGrid();
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        // Cells sit at odd grid indices with the borders between them. With 5 columns, cell 7 is
        // at [3][5], its right border at [3][6] and the one below at [4][5].
        const int i = 2 * (cell / puzzle.Cols) + 1;
        const int j = 2 * (cell % puzzle.Cols) + 1;
        // In the last column, cell + 1 would be the first cell of the next row.
        const bool right = cell % puzzle.Cols + 1 < puzzle.Cols;
        const bool below = cell + puzzle.Cols < puzzle.CellCount();
        if (right && puzzle.Room[cell + 1] != puzzle.Room[cell])
            board.BoardGrid[i][j + 1].Style = ThickLine;
        if (below && puzzle.Room[cell + puzzle.Cols] != puzzle.Room[cell])
            board.BoardGrid[i + 1][j].Style = ThickLine;
        board.BoardGrid[i][j].Number = puzzle.Givens[cell];
    }
    board.AnalyseRooms();
    board.ResetPlay();
}

}  // namespace qv
