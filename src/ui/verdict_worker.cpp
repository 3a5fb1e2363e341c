#include "ui/verdict_worker.h"

#include "model/board_observer.h"

#include <chrono>
#include <exception>
#include <memory>

namespace qv {

namespace {

// A board that takes longer is shown as undecided rather than keeping a core busy.
constexpr std::chrono::seconds VerdictTimeLimit{60};
// Preparing the next strokes' proofs takes a thinned 127 x 127 about 15 s.
constexpr std::chrono::seconds PrepareTimeLimit{30};
// The best given weighed by then is good enough to propose.
constexpr std::chrono::seconds ProposalTimeLimit{5};

}  // namespace

void WorkOutVerdict(VerdictSession& session, const Puzzle& puzzle, const SolveBudget& budget,
                    const VerdictWorker::Post& post)
{
    ComposingVerdict verdict{session.Solve(puzzle, budget.Within(VerdictTimeLimit)), std::nullopt, std::nullopt, std::nullopt};
    post(verdict);
    if (verdict.Result.Outcome == Verdict::Several && !budget.Spent()) {
        verdict.Proposal = ProposeGiven(puzzle, verdict.Result.Solutions, budget.Within(ProposalTimeLimit));
        if (budget.Spent())
            return;
        post(std::move(verdict));
    } else if (verdict.Result.Outcome == Verdict::Unique && !budget.Spent()) {
        const Assessment assessment = Assess(puzzle, budget);
        if (budget.Spent())
            return;
        verdict.Level = assessment.Level;
        if (assessment.Finished)
            verdict.Hardest = assessment.Hardest;
        post(std::move(verdict));
    }
    // Until the next stroke cancels it.
    session.Prepare(puzzle, budget.Within(PrepareTimeLimit));
}

VerdictWorker::Job VerdictJob()
{
    return [session = std::make_shared<VerdictSession>()](const Puzzle& puzzle, const SolveBudget& budget,
                                                         const VerdictWorker::Post& post) {
        WorkOutVerdict(*session, puzzle, budget, post);
    };
}

void MakePuzzle(const PuzzleOrder& order, const SolveBudget& budget, const GeneratorWorker::Post& post)
{
    NullBoardObserver observer;
    auto scratch = std::make_unique<Board>(observer);
    try {
        if (GeneratePuzzleAt(order.Options, order.Level, *scratch, budget))
            post({PuzzleOf(*scratch), {}});
    } catch (const std::exception& e) {
        post({std::nullopt, e.what()});
    }
}

}  // namespace qv
