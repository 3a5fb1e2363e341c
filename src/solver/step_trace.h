#pragma once

#include "solver/puzzle.h"
#include "solver/step.h"

#include <cstddef>
#include <vector>

namespace qv {

// Of steps made one after another from a board, the ones the last step
// rests on, itself included, in their order: those that took away a
// candidate it needed gone, and so on back. A trial rests on every step
// before it. Steps of a number's reach are left out: the number on the
// board shows them.
std::vector<std::size_t> StepsBehind(const Puzzle& puzzle, const std::vector<Step>& steps);

}  // namespace qv
