/*
 * Runs the stepper one deduction at a time until it is stuck, meets a contradiction or the budget
 * is spent, and gathers the steps with the final state.
 */
#include "solver/solving_path.h"

#include <algorithm>
#include <bit>

namespace qv {

bool SolvingPath::Finished() const
{
    // A fully decided board ends as Stuck too, so only the absence of zeros tells it from one
    // given up.
    return End == StepOutcome::Stuck && std::ranges::none_of(Numbers, [](std::uint8_t k) { return k == 0; });
}

SolvingPath PathOf(const Puzzle& puzzle, const SolveBudget& budget)
{
    SolvingPath path;
    Stepper stepper(puzzle);
    stepper.SetBudget(budget);
    if (stepper.Start()) {
        Step step;
        for (int steps = 0;; ++steps) {
            // Step 0 polls as well, so a spent budget stops the path before its first deduction.
            if (steps % Stepper::PollEvery == 0 && budget.Spent()) {
                path.End = StepOutcome::Stopped;
                break;
            }
            path.End = stepper.Next(&step);
            if (path.End != StepOutcome::Progress)
                break;
            if (step.Kind != Technique::Reach)
                path.Steps.push_back(std::move(step));
        }
    } else {
        path.End = StepOutcome::Contradiction;
    }
    // Read after every ending, so a stopped path still holds the numbers decided so far.
    path.Failure = stepper.Failure();
    path.Counts = stepper.StepCounts();
    path.Numbers = NumbersOf(stepper.State());
    return path;
}

}  // namespace qv
