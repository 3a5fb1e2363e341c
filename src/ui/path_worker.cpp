#include "ui/path_worker.h"

#include "ui/sentence_words.h"

#include <chrono>
#include <utility>

namespace qv {

namespace {

// As long as the verdict is given, so that a path the verdict could find is found too.
constexpr std::chrono::seconds PathTimeLimit{60};

}  // namespace

void WorkOutPath(const PathRequest& request, const SolveBudget& budget, const PathWorker::Post& post)
{
    const SolveBudget limited = budget.Within(PathTimeLimit);
    WorkedPath worked{PathOf(request.Board, limited), {}};
    worked.Lines.reserve(worked.Path.Steps.size());
    for (const Step& step : worked.Path.Steps) {
        if (budget.Spent())
            return;
        worked.Lines.push_back({TechniqueName(step.Kind, request.Speech),
                                QString::fromStdString(StepSentence(step, request.Board.Cols, request.Speech))});
    }
    if (!budget.Spent())
        post(std::move(worked));
}

}  // namespace qv
