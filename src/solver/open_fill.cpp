#include "solver/open_fill.h"

#include "solver/swap_repair.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace qv {

namespace {

// The deductions between suppositions: enough to meet most failures at
// once, cheap enough to run thousands of times. Without subsets an empty
// 127 x 127 layout runs into more than 2000 dead ends; with counting it
// takes 25 times as long.
constexpr Technique FillHardest = Technique::NumberSubset;

// Swaps per open cell that the local search may make: the layouts measured
// needed from 0.5 (empty) to 6.3 (half its givens away); a board that
// needs more is usually one the search does not fill at all.
constexpr std::ptrdiff_t SwapsPerOpenCell = 20;

struct Choice {
    Stepper::Mark Mark;
    int Cell = 0;
    int Number = 0;
};

// The first open cell with fewest numbers left; -1 when every cell is
// decided.
int NextCell(const Candidates& candidates)
{
    int best = -1;
    int bestCount = MaxNumber + 1;
    for (int cell = 0; cell < std::ssize(candidates) && bestCount > 2; ++cell) {
        const int count = std::popcount(candidates[std::size_t(cell)]);
        if (count >= 2 && count < bestCount) {
            best = cell;
            bestCount = count;
        }
    }
    return best;
}

std::optional<Candidates> FillBySupposing(const Puzzle& puzzle, const Candidates& settled, int deadEnds,
                                          const SolveBudget& budget)
{
    Stepper stepper(puzzle, FillHardest);
    stepper.SetBudget(budget);
    stepper.StartFrom(settled);
    std::vector<Choice> choices;
    for (int failures = 0;;) {
        const int cell = NextCell(stepper.State());
        if (cell < 0)
            return stepper.State();
        // A large number has the fewest places; it goes while there still are.
        const int k = std::bit_width(stepper.State()[std::size_t(cell)]) - 1;
        choices.push_back({stepper.Here(), cell, k});
        StepOutcome outcome = stepper.Suppose(cell, k) ? stepper.Run() : StepOutcome::Contradiction;
        while (outcome == StepOutcome::Contradiction) {
            if (++failures > deadEnds || choices.empty())
                return std::nullopt;
            const Choice last = choices.back();
            choices.pop_back();
            stepper.TakeBack(last.Mark);
            outcome = stepper.Exclude(last.Cell, last.Number) ? stepper.Run() : StepOutcome::Contradiction;
        }
        if (outcome == StepOutcome::Stopped)
            return std::nullopt;
    }
}

}  // namespace

std::optional<Candidates> FillOpen(const Puzzle& puzzle, const Candidates& settled, int deadEnds,
                                   const SolveBudget& budget)
{
    if (std::optional<Candidates> repaired =
            RepairBySwaps(puzzle, settled, int(SwapsPerOpenCell * OpenCells(settled)), budget))
        return repaired;
    if (budget.Spent())
        return std::nullopt;
    return FillBySupposing(puzzle, settled, deadEnds, budget);
}

}  // namespace qv
