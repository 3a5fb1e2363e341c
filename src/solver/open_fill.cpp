#include "solver/open_fill.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace qv {

namespace {

// The deductions between suppositions: enough to meet most failures at
// once, cheap enough to run thousands of times.
constexpr Technique FillHardest = Technique::CommonReach;

struct Choice {
    Stepper::Mark Mark;
    int Cell = 0;
    int Number = 0;
};

// The open cell with fewest numbers left, nearest `from` among those; -1
// when every cell is decided.
int NextCell(const Puzzle& puzzle, const Candidates& candidates, int from)
{
    int best = -1;
    int bestCount = MaxNumber + 1;
    int bestDistance = 0;
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        const int count = std::popcount(candidates[std::size_t(cell)]);
        if (count < 2 || count > bestCount)
            continue;
        const int distance = from < 0 ? 0 : puzzle.Distance(cell, from);
        if (count < bestCount || distance < bestDistance) {
            best = cell;
            bestCount = count;
            bestDistance = distance;
        }
    }
    return best;
}

// The near solution's number where it is still open, else the largest: a
// large number has the fewest places and is placed while there still are.
int FirstTry(std::uint16_t options, const FillHint& hint, int cell)
{
    if (hint.Near != nullptr && ((*hint.Near)[std::size_t(cell)] & options) != 0)
        return std::countr_zero((*hint.Near)[std::size_t(cell)]);
    return std::bit_width(options) - 1;
}

}  // namespace

std::optional<Candidates> FillOpen(const Puzzle& puzzle, const Candidates& settled, int deadEnds,
                                   const SolveBudget& budget, const FillHint& hint)
{
    Stepper stepper(puzzle, FillHardest);
    stepper.SetBudget(budget);
    stepper.StartFrom(settled);
    std::vector<Choice> choices;
    for (int failures = 0;;) {
        const int cell = NextCell(puzzle, stepper.State(), hint.From);
        if (cell < 0)
            return stepper.State();
        const int k = FirstTry(stepper.State()[std::size_t(cell)], hint, cell);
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

}  // namespace qv
