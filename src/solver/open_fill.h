#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/stepper.h"

#include <optional>

namespace qv {

// One solution of a board with many cells open, from the candidates the
// deductions left. First by swapping numbers within rooms until the
// distance rule holds (a few milliseconds where the board is loose), then,
// where that runs out of swaps, by numbers supposed one cell at a time,
// each followed by the plain deductions, and taken back where they fail.
// Nothing when that search meets more than `deadEnds` failures or the
// budget runs out: a board that needs proof rather than filling is the SAT
// solver's.
std::optional<Candidates> FillOpen(const Puzzle& puzzle, const Candidates& settled, int deadEnds,
                                   const SolveBudget& budget);

}  // namespace qv
