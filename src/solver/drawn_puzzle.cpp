/*
 * Converts a drawn board into the solver's form by filling each room from its first unclaimed cell
 * and then copying the givens.
 */
#include "solver/puzzle.h"

#include "model/room_fill.h"

#include <algorithm>

namespace qv {

Puzzle DrawnPuzzleOf(const Board& board)
{
    Puzzle puzzle;
    puzzle.Rows = board.RowCount;
    puzzle.Cols = board.ColCount;
    puzzle.Room.assign(std::size_t(puzzle.CellCount()), -1);
    puzzle.Givens.resize(std::size_t(puzzle.CellCount()));
    // Rows and columns count from 1, cells from 0: with 10 columns, row 2, column 3 is cell 12.
    const auto index = [cols = puzzle.Cols](int row, int col) { return std::size_t((row - 1) * cols + col - 1); };
    std::vector<CellPos> stack;
    for (int first = 0; first < puzzle.CellCount(); ++first) {
        if (puzzle.Room[std::size_t(first)] >= 0)
            continue;
        const int room = int(puzzle.Rooms.size());
        std::vector<int>& cells = puzzle.Rooms.emplace_back();
        // Refusing a cell that already has an owner keeps every cell in one room and listed once.
        const auto claim = [&](int row, int col) {
            int& owner = puzzle.Room[index(row, col)];
            if (owner >= 0)
                return false;
            owner = room;
            return true;
        };
        FillRoom(board, puzzle.PosOf(first), stack, claim,
                 [&](int row, int col) { cells.push_back(int(index(row, col))); });
        // The fill reaches cells in its own order; sorting puts them in reading order.
        std::ranges::sort(cells);
    }
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        const GridNode& node = board.Cell(cell / puzzle.Cols + 1, cell % puzzle.Cols + 1);
        if (!node.Editable)
            puzzle.Givens[std::size_t(cell)] = node.Number;
    }
    return puzzle;
}

}  // namespace qv
