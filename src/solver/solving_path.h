#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/step.h"
#include "solver/stepper.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qv {

// How a puzzle is solved by deductions, the plainest first at every step.
struct SolvingPath {
    // The steps in order; the reach of each decided number is left out, as
    // it follows at once from the number.
    std::vector<Step> Steps;
    // Stuck: the deductions went as far as they go; Contradiction: the
    // puzzle has no solution (Failure says why); Stopped: the budget ran out.
    StepOutcome End = StepOutcome::Stuck;
    Conflict Failure;
    std::vector<std::uint8_t> Numbers;   // what is decided, reading order, 0 for open
    std::array<int, TechniqueCount> Counts{};   // steps of each technique, reach included

    bool Finished() const;
};

SolvingPath PathOf(const Puzzle& puzzle, const SolveBudget& budget = {});

}  // namespace qv
