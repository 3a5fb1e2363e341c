#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"

#include <cstdint>
#include <vector>

namespace qv {

enum class HintReason : std::uint8_t {
    None,                // the rules alone decide nothing more
    OnlyPlaceInRoom,     // the number has one place left in its room
    OnlyNumberForCell,   // the cell has one number left
    NoNumberForCell,     // the cell has no number left: an entered number is wrong
    NoPlaceInRoom,       // the number has no place left in its room: likewise
};

// The next thing the rules decide on a board: a cell and a number, and why.
struct Hint {
    HintReason Reason = HintReason::None;
    int Row = 0;   // from 1
    int Col = 0;
    int Number = 0;
};

// From the numbers standing on the board (givens and the player's, reading
// order, 0 for empty): what each empty cell may still hold, narrowed by the
// rooms and by the cells within reach of equal numbers, and by the cells
// that every place left for a number in a room reaches; the first decided
// cell in reading order of the rooms, or a contradiction. None when the
// budget runs out first.
Hint NextDeduction(const Puzzle& puzzle, const std::vector<std::uint8_t>& numbers, const SolveBudget& budget = {});

}  // namespace qv
