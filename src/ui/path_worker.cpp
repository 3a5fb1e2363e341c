#include "ui/path_worker.h"

#include <chrono>
#include <utility>

namespace qv {

namespace {

// As long as the verdict is given, so that a path the verdict could find is found too.
constexpr std::chrono::seconds PathTimeLimit{60};

}  // namespace

void WorkOutPath(const Puzzle& puzzle, const SolveBudget& budget, const PathWorker::Post& post)
{
    const SolveBudget limited = budget.Within(PathTimeLimit);
    SolvingPath path = PathOf(puzzle, limited);
    if (!budget.Spent())
        post(std::move(path));
}

}  // namespace qv
