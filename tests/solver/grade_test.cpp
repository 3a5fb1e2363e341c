#include "../model/board_fixture.h"
#include "cancel_in_stage.h"
#include "model/errors.h"
#include "solver/generator.h"
#include "solver/grade.h"
#include "solver/full_solution.h"
#include "solver/solver.h"
#include "solver/thinning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <numeric>

namespace qv::test {
namespace {

class GradeTest : public ::testing::Test {
protected:
    NullBoardObserver observer;
};

constexpr std::array<Grade, 4> Levels{Grade::Easy, Grade::Medium, Grade::Hard, Grade::Expert};

TEST_F(GradeTest, EachLevelIsAimedAtAndFoundAgain)
{
    for (Grade level : Levels) {
        auto board = std::make_unique<Board>(observer);
        GeneratePuzzleAt({.Rows = 10, .Cols = 10, .Seed = 3, .MaxRoomSize = 9}, level, *board);
        const Puzzle puzzle = PuzzleOf(*board);
        EXPECT_EQ(Solve(puzzle).Outcome, Verdict::Unique) << GradeNames[std::size_t(level)];
        EXPECT_EQ(GradeOf(puzzle), level);
        // The grade is the plainest level that finishes the puzzle.
        for (Grade other : Levels)
            EXPECT_EQ(FinishesWithin(puzzle, other), other >= level) << GradeNames[std::size_t(level)];

        auto again = std::make_unique<Board>(observer);
        GeneratePuzzleAt({.Rows = 10, .Cols = 10, .Seed = 3, .MaxRoomSize = 9}, level, *again);
        EXPECT_EQ(PuzzleOf(*again).Givens, puzzle.Givens) << "the same seed, the same puzzle";
    }
}

TEST_F(GradeTest, EveryNumberGivenIsEasy)
{
    auto board = std::make_unique<Board>(observer);
    GeneratePuzzleAt({.Rows = 10, .Cols = 10, .Seed = 3, .MaxRoomSize = 9}, Grade::Expert, *board);
    Puzzle puzzle = PuzzleOf(*board);
    puzzle.Givens = Solve(puzzle).Solutions.front().Numbers;
    EXPECT_EQ(GradeOf(puzzle), Grade::Easy);
}

TEST_F(GradeTest, BadRequestsThrowAndACancelStops)
{
    auto board = std::make_unique<Board>(observer);
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(GeneratePuzzleAt({.Rows = 10, .Cols = 10}, Grade::Hard, *board, {&cancelled}));
    EXPECT_THROW(GeneratePuzzleAt({.Rows = 0, .Cols = 8}, Grade::Easy, *board), RangeError);
    EXPECT_THROW(GeneratePuzzleAt({.Rows = 4, .Cols = 8, .MaxRoomSize = 15}, Grade::Easy, *board), RangeError);
}

// The generator's givens come off one at a time, each while the
// deductions of the level still decide its cell within a window around
// it; the whole board then still finishes at that level.
TEST_F(GradeTest, ThinningToALevelKeepsTheLevel)
{
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        for (const Grade level : {Grade::Medium, Grade::Hard}) {
            Random random(seed);
            std::optional<Puzzle> puzzle = MakeFullSolution(17, 17, 9, random);
            ASSERT_TRUE(puzzle);
            std::vector<int> order(std::size_t(puzzle->CellCount()));
            std::iota(order.begin(), order.end(), 0);
            random.Shuffle(order);
            ASSERT_TRUE(ThinWithin(*puzzle, level, order, {}));
            EXPECT_TRUE(FinishesWithin(*puzzle, level)) << "seed " << seed << " " << GradeNames[std::size_t(level)];
            EXPECT_LT(std::ranges::count_if(puzzle->Givens, [](std::uint8_t k) { return k != 0; }), 17 * 17 / 2);
        }
    }
}

// A given goes exactly when the puzzle keeps one solution without it:
// taking each away in turn from a fully numbered board, every one that
// went leaves one solution, and every one that stayed has a second without
// it. Boards this small are proved far within the solver's dead-end count.
TEST_F(GradeTest, BoardThinningTakesAGivenExactlyWhenTheSolutionStaysUnique)
{
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        Random random(seed);
        std::optional<Puzzle> puzzle = MakeFullSolution(7, 8, 9, random);
        ASSERT_TRUE(puzzle);
        BoardThinning thinning(*puzzle, {});
        int taken = 0;
        for (int cell = 0; cell < puzzle->CellCount(); ++cell) {
            const std::uint8_t number = puzzle->Givens[std::size_t(cell)];
            const bool went = thinning.TakeAway(cell);
            taken += went;
            EXPECT_EQ(puzzle->Givens[std::size_t(cell)], went ? 0 : number);
            Puzzle without = *puzzle;
            without.Givens[std::size_t(cell)] = 0;
            EXPECT_EQ(Solve(without, 2).Count, went ? 1u : 2u) << "seed " << seed << " cell " << cell;
            if (went) {
                EXPECT_FALSE(thinning.TakeAway(cell)) << "an empty cell has no given to take";
            }
        }
        EXPECT_GT(taken, puzzle->CellCount() / 2) << "seed " << seed;
    }
}

// A cancel while an expert puzzle is being proved unique without each of
// its givens, the longest part of making it, stops the work: no puzzle, and
// the board stays as it was.
TEST_F(GradeTest, ACancelStopsAnExpertPuzzleBeingMade)
{
    auto board = MakeExampleBoard(observer);
    SolveStage ended = SolveStage::Propagating;
    const bool made = CancelledIn(
        SolveStage::ProvingUnique,
        [&](const SolveBudget& budget) {
            return GeneratePuzzleAt({.Rows = 24, .Cols = 24, .Seed = 1, .MaxRoomSize = 9}, Grade::Expert, *board,
                                    budget);
        },
        ended);
    EXPECT_FALSE(made);
    EXPECT_EQ(ended, SolveStage::ProvingUnique);
    EXPECT_EQ(board->RowCount, 3);
}

// A 2 x 2 board is never expert: every seed fails, and the board that was
// there stays.
TEST_F(GradeTest, NoSeedGivingTheGradeLeavesTheBoardAsItWas)
{
    auto board = MakeExampleBoard(observer);
    EXPECT_THROW(GeneratePuzzleAt({.Rows = 2, .Cols = 2, .MaxRoomSize = 2}, Grade::Expert, *board), std::runtime_error);
    EXPECT_EQ(board->RowCount, 3);
    EXPECT_EQ(board->ColCount, 4);
    EXPECT_EQ(board->Cell(1, 2).Number, 2);
}

}  // namespace
}  // namespace qv::test
