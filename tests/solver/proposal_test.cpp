#include "../model/board_fixture.h"
#include "model/board_observer.h"
#include "solver/generator.h"
#include "solver/proposal.h"
#include "solver/random.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>

namespace qv::test {
namespace {

// Following the proposals from a puzzle with givens left out ends at one
// solution; each proposal puts a number of a solution into an open cell.
TEST(ProposalTest, ProposalsLeadToOneSolution)
{
    NullBoardObserver observer;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        Board board(observer);
        GeneratePuzzle({.Rows = 9, .Cols = 11, .Seed = seed, .Thin = Thinning::Minimal}, board);
        Puzzle puzzle = PuzzleOf(board);
        Random random(seed);
        int leftOut = 0;
        for (int cell = 0; cell < puzzle.CellCount() && leftOut < 3; ++cell)
            if (puzzle.Givens[cell] != 0 && random.Below(3) == 0) {
                puzzle.Givens[cell] = 0;
                ++leftOut;
            }
        int proposals = 0;
        for (SolveResult result = Solve(puzzle); result.Outcome != Verdict::Unique; result = Solve(puzzle)) {
            ASSERT_EQ(result.Outcome, Verdict::Several) << "seed " << seed;
            ASSERT_LT(++proposals, 30) << "seed " << seed;
            const ProposedGiven given = ProposeGiven(puzzle, result.Solutions);
            ASSERT_EQ(puzzle.Givens[std::size_t(given.Cell)], 0) << "seed " << seed;
            puzzle.Givens[std::size_t(given.Cell)] = std::uint8_t(given.Number);
        }
    }
}

// Out of time, the proposal is still a given that rules one of the two
// solutions found out: the first cell where they differ.
TEST(ProposalTest, ASpentBudgetProposesTheFirstDifference)
{
    NullBoardObserver observer;
    auto board = MakeBoard(observer, {"aa", "bb"}, {"..", ".."});
    const Puzzle puzzle = PuzzleOf(*board);
    const SolveResult result = Solve(puzzle);
    ASSERT_EQ(result.Outcome, Verdict::Several);
    const auto& first = result.Solutions[0].Numbers;
    const auto& second = result.Solutions[1].Numbers;
    const int differs = int(std::ranges::mismatch(first, second).in1 - first.begin());
    const std::atomic<bool> cancel{true};
    const ProposedGiven given = ProposeGiven(puzzle, result.Solutions, {&cancel});
    EXPECT_EQ(given.Cell, differs);
    EXPECT_EQ(given.Number, first[std::size_t(differs)]);
}

}  // namespace
}  // namespace qv::test
