#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/technique.h"

#include <array>

namespace qv {

// What solving a puzzle by deductions alone took.
struct Assessment {
    bool Finished = false;   // the deductions decided every cell
    Grade Level = Grade::Expert;
    Technique Hardest = Technique::Reach;   // the hardest technique used
    std::array<int, TechniqueCount> Counts{};   // steps of each technique
};

// Runs every technique, the plainest first: the grade of a puzzle with one
// solution is the level of the hardest technique its path needs, Expert when
// they do not finish it. For any other puzzle the grade means nothing. An
// Assessment cut short by the budget is not Finished.
Assessment Assess(const Puzzle& puzzle, const SolveBudget& budget = {});

Grade GradeOf(const Puzzle& puzzle);

// Whether the techniques of `level` alone decide every cell (Expert: always).
bool FinishesWithin(const Puzzle& puzzle, Grade level);

}  // namespace qv
