#pragma once

#include "solver/stepper.h"
#include "solver/puzzle.h"

#include <optional>

namespace qv {

// Another solution beside `solution` (one decided candidate per cell): two
// open cells of one room with their numbers exchanged, where the distance
// rule still holds for both. A layout with few givens nearly always has
// one; finding it this way takes a moment where search may take minutes.
std::optional<Candidates> SwappedSolution(const Puzzle& puzzle, const Candidates& solution);

}  // namespace qv
