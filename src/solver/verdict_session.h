#pragma once

#include "solver/budget.h"
#include "solver/kept_search.h"
#include "solver/puzzle.h"
#include "solver/solver.h"
#include "solver/stepper.h"

#include <vector>

namespace qv {

// Verdicts on one board after another, as a composer changes it stroke by
// stroke. The solutions found last are kept: those that still solve the
// next board are counted without search, and where none does, a first
// solution is looked for near them, around the first cell the stroke
// broke. A SAT solver of the rooms stays too, with what it learnt, once
// prepared. Every verdict is the one Solve gives; only the solutions shown
// may differ.
class VerdictSession {
public:
    SolveResult Solve(const Puzzle& puzzle, const SolveBudget& budget = {});
    // Searches the board solved last through the kept SAT solver, for the
    // next strokes' proofs, while the budget lasts: work for the time
    // between strokes.
    void Prepare(const Puzzle& puzzle, const SolveBudget& budget);

private:
    // The kept solutions that solve `puzzle`.
    std::vector<Candidates> Fitting(const Puzzle& puzzle) const;

    std::vector<Candidates> kept_;   // of the board solved last, or of one before
    KeptSearch search_;
};

}  // namespace qv
