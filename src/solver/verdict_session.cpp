#include "solver/verdict_session.h"

#include "solver/neighbour_solution.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace qv {

namespace {

Candidates CandidatesOf(const SolutionGrid& grid)
{
    Candidates solution(grid.Numbers.size());
    std::ranges::transform(grid.Numbers, solution.begin(), [](std::uint8_t k) { return std::uint16_t(1u << k); });
    return solution;
}

}  // namespace

SolveResult VerdictSession::Solve(const Puzzle& puzzle, const SolveBudget& budget)
{
    std::vector<Candidates> known;
    std::ranges::copy_if(kept_, std::back_inserter(known),
                         [&](const Candidates& solution) { return Solves(puzzle, solution); });
    if (known.empty() && !kept_.empty()) {
        const Candidates& near = kept_.front();
        if (std::optional<Candidates> repaired = RepairedSolution(puzzle, near, FirstBreak(puzzle, near), budget))
            known.push_back(std::move(*repaired));
    }
    SolveResult result = SolveKnowing(puzzle, known, DefaultSolutionLimit, budget);
    // A board without solutions leaves the last ones, for the stroke that
    // takes its change back.
    if (!result.Solutions.empty()) {
        kept_.clear();
        std::ranges::transform(result.Solutions, std::back_inserter(kept_), CandidatesOf);
    }
    return result;
}

}  // namespace qv
