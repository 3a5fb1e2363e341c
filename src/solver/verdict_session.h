#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/solver.h"
#include "solver/stepper.h"

#include <vector>

namespace qv {

// Verdicts on one board after another, as a composer changes it stroke by
// stroke. The solutions found last are kept: those that still solve the
// next board are counted without search, and where none does, a first
// solution is looked for near them, around the first cell the stroke
// broke. Every verdict is the one Solve gives; only the solutions shown
// may differ.
class VerdictSession {
public:
    SolveResult Solve(const Puzzle& puzzle, const SolveBudget& budget = {});

private:
    std::vector<Candidates> kept_;   // of the board solved last, or of one before
};

}  // namespace qv
