#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/solver.h"

#include <vector>

namespace qv {

// A given that the composer may add to a puzzle with several solutions.
struct ProposedGiven {
    int Cell = 0;   // reading order from 0
    int Number = 0;
};

// The first cell, in reading order, where the first two of `found` differ,
// with its number in the first: what a proposal falls back to.
ProposedGiven FirstDifference(const std::vector<SolutionGrid>& found);

// The given, taken from one of the puzzle's solutions, that rules out the
// most: the cells where solutions differ are found with a SAT solver, and of
// the numbers they hold, the one after which the deductions decide most of
// those cells wins. `found` holds at least two different solutions, as
// Solve reports them. When the budget runs out, the best weighed so far,
// at worst a cell where the first two solutions differ.
ProposedGiven ProposeGiven(const Puzzle& puzzle, const std::vector<SolutionGrid>& found,
                           const SolveBudget& budget = {});

}  // namespace qv
