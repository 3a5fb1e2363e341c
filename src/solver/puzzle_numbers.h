/*
 * Lets code that works with rows and columns from 1 read a flat list of numbers, with rooms looked
 * up in the puzzle. It keeps references only, so the puzzle and the numbers must outlive it, and
 * later changes to the numbers show through.
 */
#pragma once

#include "model/distance_walk.h"
#include "solver/puzzle.h"

#include <cstdint>
#include <vector>

namespace qv {

// Numbers on a puzzle's cells in reading order, 0 for empty, as the rule
// check reads them.
class PuzzleNumbers {
public:
    PuzzleNumbers(const Puzzle& puzzle, const std::vector<std::uint8_t>& numbers)
        : puzzle_(puzzle), numbers_(numbers)
    {
    }

    GridExtent Extent() const { return {puzzle_.Rows, puzzle_.Cols}; }
    int At(int row, int col) const { return numbers_[Index(row, col)]; }
    int RoomSize(int row, int col) const { return int(RoomOf(row, col).size()); }

    // Calls f(row, col) for the room's other cells that hold k, until f returns false. The cell
    // itself is skipped whatever it holds.
    template <typename F>
    void ForEachOtherInRoom(int row, int col, int k, F f) const
    {
        const std::size_t self = Index(row, col);
        for (int other : RoomOf(row, col)) {
            if (std::size_t(other) == self || numbers_[std::size_t(other)] != k)
                continue;
            const CellPos pos = puzzle_.PosOf(other);
            if (!f(pos.Row, pos.Col))
                return;
        }
    }

private:
    std::size_t Index(int row, int col) const { return std::size_t((row - 1) * puzzle_.Cols + col - 1); }
    const std::vector<int>& RoomOf(int row, int col) const
    {
        return puzzle_.Rooms[std::size_t(puzzle_.Room[Index(row, col)])];
    }

    const Puzzle& puzzle_;
    const std::vector<std::uint8_t>& numbers_;
};

}  // namespace qv
