#include "../model/board_fixture.h"
#include "model/errors.h"
#include "solver/generator.h"
#include "solver/grade.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>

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
