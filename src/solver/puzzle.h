#pragma once

#include "model/board.h"
#include "model/distance_walk.h"
#include "model/number_set.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace qv {

// A board reduced to what solving needs: cells in reading order from 0,
// their rooms from 0, and the given numbers (0 for an open cell).
struct Puzzle {
    int Rows = 0;
    int Cols = 0;
    std::vector<int> Room;
    std::vector<std::vector<int>> Rooms;
    std::vector<std::uint8_t> Givens;

    int CellCount() const { return Rows * Cols; }

    // Every number that the room of `cell` holds.
    std::uint16_t AnyNumber(int cell) const
    {
        return NumberSet::Range(unsigned(Rooms[std::size_t(Room[std::size_t(cell)])].size())).Bits();
    }

    // Calls f(cell) for every cell that a k in `cell` keeps from holding k:
    // the k nearest cells up, down, left and right, fewer at the frame.
    template <typename F>
    void ForEachInReach(int cell, int k, F f) const
    {
        // The solver's innermost loops come here: one stride a way.
        const int row = cell / Cols + 1;
        const int col = cell % Cols + 1;
        for (const auto& [dr, dc] : DistanceDirections) {
            const int stride = dr * Cols + dc;
            const int steps = StepsToward({Rows, Cols}, row, col, k, dr, dc);
            for (int d = 1; d <= steps; ++d)
                f(cell + d * stride);
        }
    }

    // Whether a k in `from` keeps `to` from holding k.
    bool InReach(int from, int to, int k) const
    {
        const bool inLine = from / Cols == to / Cols || from % Cols == to % Cols;
        return inLine && from != to && Distance(from, to) <= k;
    }

    // Row and column from 1, as on the board.
    CellPos PosOf(int cell) const { return {std::uint8_t(cell / Cols + 1), std::uint8_t(cell % Cols + 1)}; }

    // Steps from one cell to the other along rows and columns.
    int Distance(int a, int b) const { return std::abs(a / Cols - b / Cols) + std::abs(a % Cols - b % Cols); }
};

// The rooms and given numbers of an analysed board; the player's numbers
// are left out. Throws RangeError when a cell has no room.
Puzzle PuzzleOf(const Board& board);

// The rooms as the borders drawn in edit mode make them and the given
// numbers, for a verdict while composing: the board, its rooms and its
// drawing are left as they are.
Puzzle DrawnPuzzleOf(const Board& board);

// Sets `board` up as the puzzle would be read from a file: size, borders,
// given numbers, rooms analysed and play reset.
void WritePuzzle(const Puzzle& puzzle, Board& board);

}  // namespace qv
