#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/solver.h"
#include "solver/stepper.h"

#include <cstdint>
#include <vector>

namespace qv {

// Verdicts on one board after another, as a composer changes it stroke by
// stroke. The solutions found last are kept: those that still solve the
// next board are counted without search, and a first solution is looked
// for near them, from the cells the stroke changed. Every verdict is the
// one Solve gives; only the solutions shown may differ.
class VerdictSession {
public:
    SolveResult Solve(const Puzzle& puzzle, const SolveBudget& budget = {});

private:
    std::vector<std::uint8_t> givens_;   // of the board solved last
    std::vector<Candidates> kept_;       // its solutions, or those of one before
};

// Whether `solution`, one decided candidate per cell, keeps every rule of
// `puzzle` and its givens.
bool Solves(const Puzzle& puzzle, const Candidates& solution);

}  // namespace qv
