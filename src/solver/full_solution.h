#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/random.h"

#include <optional>

namespace qv {

// A board cut into rooms of at most `maxRoomSize` cells with every cell
// numbered by the rules, all numbers given; nothing when the rooms grown
// from the draws run into a corner that no room fits, or the budget runs out.
std::optional<Puzzle> MakeFullSolution(int rows, int cols, int maxRoomSize, Random& random,
                                       const SolveBudget& budget = {});

}  // namespace qv
