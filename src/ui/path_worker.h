#pragma once

#include "solver/puzzle.h"
#include "solver/solving_path.h"
#include "ui/latest_worker.h"

namespace qv {

using PathWorker = LatestWorker<Puzzle, SolvingPath>;

// The solving path of a snapshot of the board being composed; nothing is
// posted when cancelled.
void WorkOutPath(const Puzzle& puzzle, const SolveBudget& budget, const PathWorker::Post& post);

}  // namespace qv
