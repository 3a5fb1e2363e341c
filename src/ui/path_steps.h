#pragma once

#include "model/board.h"
#include "solver/puzzle.h"
#include "solver/solving_path.h"

#include <cstddef>
#include <vector>

namespace qv {

// A number the solving path has decided, not a given.
struct DecidedNumber {
    CellPos Cell;
    int Number = 0;
};

// What the board shows for one step of a solving path: the cells the step
// rests on, the cells it decides or takes candidates from, and every number
// decided up to and including it.
struct StepOutline {
    std::vector<CellPos> Used;
    std::vector<CellPos> Changed;
    std::vector<DecidedNumber> Decided;
};

StepOutline OutlineOfStep(const SolvingPath& path, const Puzzle& puzzle, std::size_t step);

}  // namespace qv
