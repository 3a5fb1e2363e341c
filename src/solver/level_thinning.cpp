#include "solver/stepper.h"
#include "solver/thinning.h"

#include <utility>

namespace qv {

namespace {

// Half the sides of the squares a given's removal is checked in: most are
// decided within the small one; the larger one catches most of the rest.
constexpr int NearReach = 4;
constexpr int FarReach = 9;

}  // namespace

// The deductions finish the puzzle with the given; without it they finish
// it as soon as they decide its cell again. Deciding it within a window is
// deciding it on the board, so a removal that a window shows is sound; one
// that only the whole board would show keeps its given.
bool ThinWithin(Puzzle& puzzle, Grade level, const std::vector<int>& order, const SolveBudget& budget)
{
    Stepper stepper(puzzle, HardestOf(level));
    stepper.SetBudget(budget);
    stepper.Freeze();
    for (int cell : order) {
        if (budget.Spent())
            return false;
        const std::uint8_t number = std::exchange(puzzle.Givens[std::size_t(cell)], 0);
        if (number == 0)
            continue;
        stepper.SetGiven(cell, 0);
        if (!stepper.DecidesNear(cell, NearReach) && !stepper.DecidesNear(cell, FarReach)) {
            puzzle.Givens[std::size_t(cell)] = number;
            stepper.SetGiven(cell, number);
        }
    }
    return !budget.Spent();
}

}  // namespace qv
