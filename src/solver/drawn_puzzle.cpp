#include "solver/puzzle.h"

#include <algorithm>

namespace qv {

Puzzle DrawnPuzzleOf(const Board& board)
{
    Puzzle puzzle;
    puzzle.Rows = board.RowCount;
    puzzle.Cols = board.ColCount;
    puzzle.Room.assign(std::size_t(puzzle.CellCount()), -1);
    puzzle.Givens.resize(std::size_t(puzzle.CellCount()));
    // Thin lines join cells; the frame is thick, so no fill leaves the board.
    const auto open = [&](int cell, int di, int dj) {
        const int i = 2 * (cell / puzzle.Cols) + 1;
        const int j = 2 * (cell % puzzle.Cols) + 1;
        return board.BoardGrid[std::size_t(i + di)][std::size_t(j + dj)].Style == 1;
    };
    std::vector<int> stack;
    for (int first = 0; first < puzzle.CellCount(); ++first) {
        if (puzzle.Room[first] >= 0)
            continue;
        const int room = int(puzzle.Rooms.size());
        std::vector<int>& cells = puzzle.Rooms.emplace_back();
        puzzle.Room[first] = room;
        stack.push_back(first);
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            cells.push_back(cell);
            const auto join = [&](int other, int di, int dj) {
                if (open(cell, di, dj) && puzzle.Room[other] < 0) {
                    puzzle.Room[other] = room;
                    stack.push_back(other);
                }
            };
            if (cell >= puzzle.Cols)
                join(cell - puzzle.Cols, -1, 0);
            if (cell + puzzle.Cols < puzzle.CellCount())
                join(cell + puzzle.Cols, 1, 0);
            if (cell % puzzle.Cols > 0)
                join(cell - 1, 0, -1);
            if (cell % puzzle.Cols + 1 < puzzle.Cols)
                join(cell + 1, 0, 1);
        }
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
