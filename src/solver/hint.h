#pragma once

#include "model/board.h"
#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/step.h"

#include <cstdint>
#include <vector>

namespace qv {

enum class HintKind : std::uint8_t {
    None,           // the budget ran out first
    Deduction,      // Steps decide Cell: Number goes there
    WrongNumber,    // the number in Cell is not the solution's
    BrokenRules,    // the numbers on the board break the rules: Why
    FromSolution,   // no deduction applies; Cell holds Number in the one solution
    NoDeduction,    // no deduction applies, and the puzzle has no one solution to tell from
    NoSolution,     // the puzzle itself has no solution
};

// The next thing to do on a board in play, and why.
struct Hint {
    HintKind Kind = HintKind::None;
    int Row = 0;   // from 1; 0 when no cell is concerned
    int Col = 0;
    int Number = 0;
    // For a deduction: the steps it rests on, plainest ones left out, the
    // last one deciding the cell; for a trial, the trial and what follows.
    std::vector<Step> Steps;
    // The cells those steps look at, to be outlined, the decided one left out.
    std::vector<CellPos> Uses;
    Conflict Why;   // for BrokenRules
};

// numbers: the board's numbers in reading order, 0 for empty; those that
// are not the puzzle's givens are the player's. entered: the player's
// cells, earliest entry first, so that of several wrong numbers the
// earliest is named; cells left out count in reading order after them.
Hint NextHint(const Puzzle& puzzle, const std::vector<std::uint8_t>& numbers, const SolveBudget& budget = {},
              const std::vector<int>& entered = {});

}  // namespace qv
