#pragma once

#include "solver/puzzle.h"
#include "solver/solving_path.h"
#include "solver/step_sentence.h"
#include "ui/latest_worker.h"
#include "ui/path_line.h"

#include <vector>

namespace qv {

// A snapshot of the board being composed, and the language its path's lines
// are to speak: the window's when it was asked.
struct PathRequest {
    Puzzle Board;
    Language Speech = Language::Japanese;
};

// A solving path with its lines, one a step.
struct WorkedPath {
    SolvingPath Path;
    std::vector<PathLine> Lines;
};

using PathWorker = LatestWorker<PathRequest, WorkedPath>;

// The solving path of the request's board and its lines, which on a large
// board take long to write; nothing is posted when cancelled.
void WorkOutPath(const PathRequest& request, const SolveBudget& budget, const PathWorker::Post& post);

}  // namespace qv
