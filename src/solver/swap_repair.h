#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/stepper.h"

#include <optional>

namespace qv {

// One solution of a board with many cells open, by local search from the
// candidates the deductions left: every room numbered at once, each open
// cell within its candidates and clear of the numbers already standing
// where it can be, then numbers of two open cells of a room swapped, the
// swap that leaves the fewest equal numbers too close first, until none
// are. Nothing after `swaps` swaps or when the budget runs out: a board
// too tight for this is left to a search that can also prove.
std::optional<Candidates> RepairBySwaps(const Puzzle& puzzle, const Candidates& settled, int swaps,
                                        const SolveBudget& budget);

}  // namespace qv
