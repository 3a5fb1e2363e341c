#include "solver/solver.h"

#include "model/errors.h"
#include "solver/kept_search.h"
#include "solver/neighbour_solution.h"
#include "solver/open_fill.h"
#include "solver/puzzle.h"
#include "solver/rule_search.h"
#include "solver/sat_search.h"
#include "solver/stepper.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <string>

namespace qv {

namespace {

SolutionGrid GridOf(const Puzzle& puzzle, const Candidates& solution)
{
    return {puzzle.Rows, puzzle.Cols, NumbersOf(solution)};
}

constexpr std::size_t KeptSolutions = 2;

// With most cells left open (a layout with few givens), the search that
// proves a solution the only one can take many seconds to find a first one
// on a large board, where a search set for finding takes one or two: an
// empty 127 x 127 layout, 13 s against 1 s.
bool MostlyOpen(const Candidates& settled) { return 3 * OpenCells(settled) > 2 * std::ssize(settled); }

// The search of our own, which knows the rules, gives the verdict on a
// thinned 31 x 45 (763 cells open after the deductions) in 28 ms where the
// SAT solver took 41 in the same run, seed 3 in 64 against 115, a thinned
// 127 x 127 (1,338 open) in 91 against 104, and it was faster on every
// board tried up to 3,802 open. On boards left far more open its finding
// may fall far behind: 127 x 127 boards with givens away, 9,539 open
// 29.6 s against 6.2, 10,466 open 6.1 s against 0.8 (though 8,578 open
// 2.3 s against 4.1).
constexpr std::ptrdiff_t OwnSearchUpTo = 4000;

// The implied clauses halve the SAT solver's proof on thinned puzzles:
// 50 x 64 from 100 ms to 55, 127 x 127 from 780 to 360. On thinned 31 x 45
// of seeds 1-7 and 50 x 64 of seeds 1-2 (about 23,000 conflicts in all)
// these others made the verdict no faster: pairs and hidden pairs of rooms
// (22,000), every candidate's consequences under the deductions (18,700,
// but 12 ms to find on a 31 x 45), a window encoding of the distance rule
// and variables for a room's number on a line (both slower).
SatScope ProvingScope() { return {.Settled = true, .CutRooms = {}, .SharedReach = true}; }

// Probing cells of up to three numbers before the SAT solver's search
// takes 40 ms on a thinned 127 x 127 and spares 200 (with four, more than
// it spares), and takes a 127 x 127 with a fifth of its givens away from
// 4.2 s to 0.8.
constexpr int ProbedOptions = 3;

// The search that proves a solution the only one, built when first asked:
// on a mostly open board the first two solutions usually come without it,
// and encoding an empty 127 x 127 layout takes a third of the solve. Every
// solution found so far is blocked before it searches.
class ProvingSearch {
public:
    ProvingSearch(const Puzzle& puzzle, const Candidates& settled, const SolveBudget& budget, KeptSearch* kept,
                  const std::vector<Candidates>& found)
        : puzzle_(puzzle), settled_(settled), budget_(budget), kept_(kept), found_(found) {}

    SatAnswer Find(Candidates& solution, SolveStage stage)
    {
        if (kept_ != nullptr) {
            budget_.Report(stage);
            return kept_->Find(puzzle_, settled_, found_, budget_, solution);
        }
        if (!own_ && !sat_) {
            budget_.Report(SolveStage::Encoding);
            if (OpenCells(settled_) <= OwnSearchUpTo)
                own_.emplace(puzzle_, settled_, budget_);
            else if (sat_.emplace(puzzle_, settled_, budget_, ProvingScope()).ProbeFailed(ProbedOptions) ==
                     SatAnswer::Stopped)
                return SatAnswer::Stopped;
        }
        for (; blocked_ < found_.size(); ++blocked_)
            own_ ? own_->Block(found_[blocked_]) : sat_->Block(found_[blocked_]);
        budget_.Report(stage);
        return own_ ? own_->Find(solution) : sat_->Find(solution);
    }

private:
    const Puzzle& puzzle_;
    const Candidates& settled_;
    const SolveBudget& budget_;
    KeptSearch* kept_;
    // One of the two, by how open the board is.
    std::optional<RuleSearch> own_;
    std::optional<SatSearch> sat_;
    const std::vector<Candidates>& found_;
    std::size_t blocked_ = 0;   // of found_, in the search
};

// Failures the filling of an open board may meet before the SAT solver
// takes over: an empty 127 x 127 layout meets none.
constexpr int FillDeadEnds = 2000;

SatAnswer FindFirst(const Puzzle& puzzle, const Candidates& settled, const SolveBudget& budget,
                    ProvingSearch& search, Candidates& solution)
{
    if (!MostlyOpen(settled))
        return search.Find(solution, SolveStage::Searching);
    budget.Report(SolveStage::Searching);
    if (std::optional<Candidates> filled = FillOpen(puzzle, settled, FillDeadEnds, budget)) {
        solution = std::move(*filled);
        return SatAnswer::Found;
    }
    if (budget.Spent())
        return SatAnswer::Stopped;
    SatSearch finder(puzzle, settled, budget, {}, "sat");
    return finder.Find(solution);
}

}  // namespace

SolveResult Solve(const Board& board, std::size_t limit, const SolveBudget& budget)
{
    return Solve(PuzzleOf(board), limit, budget);
}

SolveResult Solve(const Puzzle& puzzle, std::size_t limit, const SolveBudget& budget)
{
    return SolveKnowing(puzzle, {}, nullptr, limit, budget);
}

SolveResult SolveKnowing(const Puzzle& puzzle, const std::vector<Candidates>& known, KeptSearch* kept,
                         std::size_t limit, const SolveBudget& budget)
{
    if (limit < DefaultSolutionLimit)
        throw RangeError("solution limit " + std::to_string(limit) + " is below 2");
    SolveResult result;
    std::vector<Candidates> found;
    const auto count = [&](Candidates solution) {
        ++result.Count;
        if (result.Solutions.size() < KeptSolutions)
            result.Solutions.push_back(GridOf(puzzle, solution));
        found.push_back(std::move(solution));
    };
    // A second solution is often a swap away from the first; search may
    // take long to find one on a large board with few givens.
    const auto countSwapped = [&] {
        if (result.Count == 1)
            if (std::optional<Candidates> swapped = SwappedSolution(puzzle, found.front()))
                count(std::move(*swapped));
    };
    std::for_each(known.begin(), known.begin() + std::ptrdiff_t(std::min(known.size(), limit)), count);
    countSwapped();
    if (result.Count >= limit) {
        result.Outcome = Verdict::Several;
        return result;
    }
    result.Reasons = FindObstacles(puzzle);
    if (!result.Reasons.empty())
        return result;
    budget.Report(SolveStage::Propagating);
    Stepper stepper(puzzle, VerdictHardest);
    stepper.SetBudget(budget);
    if (!stepper.Start())
        return result;
    StepOutcome outcome = stepper.Run();
    // A mostly open board is filled without search, faster than trials
    // would narrow it; a solver kept from the last stroke has learnt the
    // board already, and trials would only add to the stroke (a thinned
    // 127 x 127: 42 ms -> 86 ms).
    if (outcome == StepOutcome::Stuck && kept == nullptr && OpenCells(stepper.State()) >= VerdictTrialsFrom &&
        !MostlyOpen(stepper.State())) {
        stepper.Deepen(Technique::Trial);
        outcome = stepper.Run();
    }
    switch (outcome) {
    case StepOutcome::Stopped: result.Outcome = Verdict::Unknown; return result;
    case StepOutcome::Contradiction: return result;
    case StepOutcome::Progress:
    case StepOutcome::Stuck: break;
    }
    const Candidates& settled = stepper.State();
    ProvingSearch search(puzzle, settled, budget, kept, found);
    Candidates solution;
    while (result.Count < limit) {
        const SatAnswer answer = result.Count == 0 ? FindFirst(puzzle, settled, budget, search, solution)
                                                   : search.Find(solution, SolveStage::ProvingUnique);
        if (answer == SatAnswer::Stopped) {
            result.Outcome = Verdict::Unknown;
            return result;
        }
        if (answer == SatAnswer::Exhausted)
            break;
        count(solution);
        countSwapped();
    }
    result.Outcome = result.Count == 0 ? Verdict::NoSolution : result.Count == 1 ? Verdict::Unique : Verdict::Several;
    return result;
}

}  // namespace qv
