/*
 * Checks the outlines that OutlineOfStep draws for the steps of a solving path. A puzzle is
 * generated at each of three grades, PathOf works out its steps, and each step's outline is
 * compared with the step itself and with the outline before it. The outline after the last step
 * must then agree with the solved numbers.
 */
#include "model/board_observer.h"
#include "solver/generator.h"
#include "solver/solving_path.h"
#include "ui/path_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qv::test {
namespace {

// Compares row and column by hand, so the order of the cells in the list does not matter.
bool Contains(const std::vector<CellPos>& cells, CellPos cell)
{
    return std::ranges::any_of(cells, [&](CellPos c) { return c.Row == cell.Row && c.Col == cell.Col; });
}

// Generated puzzles that need more than placing numbers: every step shows
// the cells it decides or takes candidates from as changed, never as used, and the numbers shown grow to the
// solution, each as the solution has it.
TEST(PathStepsTest, WhatEachStepShowsLeadsToTheSolution)
{
    for (const Grade level : {Grade::Easy, Grade::Medium, Grade::Hard}) {
        NullBoardObserver observer;
        auto board = std::make_unique<Board>(observer);
        ASSERT_TRUE(GeneratePuzzleAt({.Rows = 10, .Cols = 10, .Seed = 5}, level, *board));
        const Puzzle puzzle = PuzzleOf(*board);
        const SolvingPath path = PathOf(puzzle);
        // Without a finished path the last outline could not hold the whole solution, and the
        // checks after the loop would mean nothing.
        ASSERT_TRUE(path.Finished());
        std::size_t decided = 0;
        for (std::size_t n = 0; n < path.Steps.size(); ++n) {
            const Step& step = path.Steps[n];
            const StepOutline outline = OutlineOfStep(path, puzzle, n);
            EXPECT_FALSE(outline.Changed.empty()) << n;
            // A negative index means that the step is not about one cell; its removals still have
            // to be shown.
            if (step.Cell >= 0) {
                EXPECT_TRUE(Contains(outline.Changed, puzzle.PosOf(step.Cell))) << n;
            }
            for (const Removal& removal : step.Removed)
                EXPECT_TRUE(Contains(outline.Changed, puzzle.PosOf(removal.Cell))) << n;
            for (const CellPos used : outline.Used)
                EXPECT_FALSE(Contains(outline.Changed, used)) << n;
            // A step that places a number adds one decided cell, and a step that only removes
            // candidates adds none.
            EXPECT_EQ(outline.Decided.size(), decided + (step.Places() ? 1 : 0)) << n;
            decided = outline.Decided.size();
        }
        const StepOutline last = OutlineOfStep(path, puzzle, path.Steps.size() - 1);
        const auto open = std::ranges::count(puzzle.Givens, 0);
        EXPECT_EQ(std::ptrdiff_t(last.Decided.size()), open) << "every open cell, givens left out";
        // Numbers runs row by row from 0 while cells count from 1: in 10 columns, (2, 3) is at 1 *
        // 10 + 3 - 1 = 12.
        for (const auto& [cell, k] : last.Decided)
            EXPECT_EQ(path.Numbers[std::size_t((cell.Row - 1) * puzzle.Cols + cell.Col - 1)], k);
        EXPECT_THROW(OutlineOfStep(path, puzzle, path.Steps.size()), std::out_of_range);
    }
}

}  // namespace
}  // namespace qv::test
