#pragma once

#include "model/board.h"
#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/solver.h"

#include <cstdint>
#include <vector>

namespace qv {

struct CheckResult {
    Verdict Outcome = Verdict::Unknown;
    // With one solution, the player's numbers that differ from it; else the
    // numbers that break the rules, given or entered.
    std::vector<CellPos> Marked;
};

// numbers: the board's numbers in reading order, 0 for empty; those that
// are not the puzzle's givens are the player's.
CheckResult CheckNumbers(const Puzzle& puzzle, const std::vector<std::uint8_t>& numbers,
                         const SolveBudget& budget = {});

}  // namespace qv
