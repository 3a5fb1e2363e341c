#include "solver/generator.h"
#include "solver/stepper.h"

#include <gtest/gtest.h>

#include <bit>
#include <optional>

namespace qv::test {
namespace {

Puzzle Thinned(int rows, int cols, std::uint32_t seed)
{
    const std::optional<Puzzle> puzzle =
        GeneratedPuzzle({.Rows = rows, .Cols = cols, .Seed = seed, .MaxRoomSize = 14, .Thin = Thinning::Minimal}, {});
    EXPECT_TRUE(puzzle.has_value());
    return *puzzle;
}

// The numbers a trial tries: both of a cell left with two, and any with two
// places left in its room.
bool OneOtherChoice(const Puzzle& puzzle, const Candidates& state, int cell, int k)
{
    const std::uint16_t bit = std::uint16_t(1u << k);
    if ((state[std::size_t(cell)] & bit) == 0)
        return false;
    if (std::popcount(state[std::size_t(cell)]) == 2)
        return true;
    const std::vector<int>& room = puzzle.Rooms[std::size_t(puzzle.Room[std::size_t(cell)])];
    return std::ranges::count_if(room, [&](int other) { return (state[std::size_t(other)] & bit) != 0; }) == 2;
}

// Every such number tried afresh on the whole board, again and again until
// none fails, each failure followed by every deduction below trials: where
// the stepper passes over a try it knows to fail nothing, this does not.
Candidates TriedAgainAndAgain(const Puzzle& puzzle)
{
    Stepper plain(puzzle, Technique::Counting);
    plain.Start();
    plain.Run();
    Candidates state = plain.State();
    for (bool failed = true; failed;) {
        failed = false;
        for (int cell = 0; cell < puzzle.CellCount(); ++cell)
            for (int k = 1; k <= MaxNumber; ++k) {
                if (std::has_single_bit(state[std::size_t(cell)]) || !OneOtherChoice(puzzle, state, cell, k))
                    continue;
                Stepper trial(puzzle, Stepper::TrialHardest);
                trial.StartFrom(state);
                if (trial.Suppose(cell, k) && trial.Run() != StepOutcome::Contradiction)
                    continue;
                Stepper after(puzzle, Technique::Counting);
                after.StartFrom(state);
                EXPECT_TRUE(after.Exclude(cell, k));
                EXPECT_EQ(after.Run(), StepOutcome::Stuck);
                state = after.State();
                failed = true;
            }
    }
    return state;
}

TEST(StepperTest, TrialsLeaveWhatTryingEveryNumberAfreshLeaves)
{
    struct Board {
        int rows, cols;
        std::uint32_t seed;
    };
    for (const Board board : {Board{12, 12, 2}, Board{12, 12, 3}, Board{17, 17, 3}, Board{20, 20, 3}}) {
        SCOPED_TRACE(testing::Message() << board.rows << " x " << board.cols << " seed " << board.seed);
        const Puzzle puzzle = Thinned(board.rows, board.cols, board.seed);
        Stepper stepper(puzzle, Technique::Trial);
        ASSERT_TRUE(stepper.Start());
        ASSERT_EQ(stepper.Run(), StepOutcome::Stuck);
        // Trials fail more than once here, each failure leading to others.
        EXPECT_GT(stepper.StepCounts()[std::size_t(Technique::Trial)], 1);
        EXPECT_EQ(stepper.State(), TriedAgainAndAgain(puzzle));
    }
}

TEST(StepperTest, DeepenedItGoesOnToWhereItWouldHaveGoneAtOnce)
{
    const Puzzle puzzle = Thinned(17, 17, 3);
    for (const Technique from : {Technique::OnlyNumber, Technique::LineReach, Technique::Counting}) {
        SCOPED_TRACE(int(from));
        Stepper deepened(puzzle, from);
        ASSERT_TRUE(deepened.Start());
        deepened.Run();
        deepened.Deepen(Technique::Trial);
        deepened.Run();
        Stepper atOnce(puzzle, Technique::Trial);
        ASSERT_TRUE(atOnce.Start());
        atOnce.Run();
        EXPECT_EQ(deepened.State(), atOnce.State());
    }
}

}  // namespace
}  // namespace qv::test
