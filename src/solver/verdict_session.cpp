#include "solver/verdict_session.h"

#include "solver/neighbour_solution.h"
#include "solver/obstacles.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace qv {

std::vector<Candidates> VerdictSession::Fitting(const Puzzle& puzzle) const
{
    std::vector<Candidates> known;
    std::ranges::copy_if(kept_, std::back_inserter(known),
                         [&](const Candidates& solution) { return Solves(puzzle, solution); });
    return known;
}

SolveResult VerdictSession::Solve(const Puzzle& puzzle, const SolveBudget& budget)
{
    std::vector<Candidates> known = Fitting(puzzle);
    if (known.empty() && !kept_.empty()) {
        const Candidates& near = kept_.front();
        if (std::optional<Candidates> repaired = RepairedSolution(puzzle, near, FirstBreak(puzzle, near), budget))
            known.push_back(std::move(*repaired));
    }
    SolveResult result = SolveKnowing(puzzle, known, search_.Ready(puzzle) ? &search_ : nullptr, DefaultSolutionLimit, budget);
    // A board without solutions leaves the last ones, for the stroke that
    // takes its change back.
    if (!result.Solutions.empty()) {
        kept_.clear();
        std::ranges::transform(result.Solutions, std::back_inserter(kept_),
                               [](const SolutionGrid& grid) { return CandidatesOf(grid.Numbers); });
    }
    return result;
}

void VerdictSession::Prepare(const Puzzle& puzzle, const SolveBudget& budget)
{
    if (search_.Ready(puzzle) || !FindObstacles(puzzle).empty())
        return;
    Stepper stepper(puzzle, VerdictHardest);
    stepper.SetBudget(budget);
    if (!stepper.Start() || stepper.Run() != StepOutcome::Stuck)
        return;
    // The call after a long search still pays for tidying up what the
    // solver learnt, 0.3 s on a thinned 127 x 127: a second call here
    // spares the next stroke that.
    const std::vector<Candidates> known = Fitting(puzzle);
    Candidates other;
    for (int call = 0; call < 2 && !budget.Spent(); ++call)
        search_.Find(puzzle, stepper.State(), known, budget, other);
}

}  // namespace qv
