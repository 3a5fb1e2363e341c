/*
 * Checks what Solve reports: two different solutions for rooms without givens, Unknown when a
 * deadline or a cancel ends the count, and NoSolution with or without a named obstacle.
 * EmptyLayout makes solvable layouts by numbering a board and wiping the numbers, while MakeBoard
 * builds the small boards from strings. The cancel comes from CancelledIn's second thread, which
 * watches the stage that Solve reports through its budget.
 */
#include "../model/board_fixture.h"
#include "cancel_in_stage.h"
#include "solution_fixture.h"
#include "solver/full_solution.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

using Clock = SolveBudget::Clock;
using namespace std::chrono_literals;

class BudgetTest : public ::testing::Test {
protected:
    NullBoardObserver observer;

    // The rooms of a numbered board, without a single given.
    std::unique_ptr<Board> EmptyLayout(int rows, int cols)
    {
        // The fixed seed gives the same rooms for the same size on each call, so a test can solve
        // one board and play the result on another.
        Random random(3);
        std::optional<Puzzle> puzzle = MakeFullSolution(rows, cols, 9, random);
        // Only the numbers go. The numbering just wiped still fits the rooms, so a layout has at
        // least one solution.
        std::ranges::fill(puzzle->Givens, 0);
        auto board = std::make_unique<Board>(observer);
        WritePuzzle(*puzzle, *board);
        return board;
    }
};

// A composer's first question about a fresh layout.
TEST_F(BudgetTest, LayoutsWithoutGivensShowTwoSolutions)
{
    for (const auto& [rows, cols] : {std::pair{10, 10}, std::pair{31, 45}}) {
        const SolveResult result = Solve(*EmptyLayout(rows, cols));
        EXPECT_EQ(result.Outcome, Verdict::Several) << rows << " x " << cols;
        ASSERT_EQ(result.Solutions.size(), 2u);
        EXPECT_NE(result.Solutions[0].Numbers, result.Solutions[1].Numbers);
        for (const SolutionGrid& solution : result.Solutions) {
            // Each solution needs a board without the numbers of the one played before it.
            auto board = EmptyLayout(rows, cols);
            PlaySolution(*board, solution);
            EXPECT_TRUE(board->IsSolved()) << rows << " x " << cols;
        }
    }
}

// Counting every solution of an empty layout would never end; the budget
// ends it. A stop that never comes is caught by the test's timeout.
TEST_F(BudgetTest, DeadlineOrCancelEndsAnEndlessCount)
{
    // 2^60 solutions are out of reach, so the limit cannot end the count before the budget does.
    constexpr std::size_t Endless = std::size_t(1) << 60;
    const auto board = EmptyLayout(17, 17);
    EXPECT_EQ(Solve(*board, Endless, {.Deadline = Clock::now() + 100ms}).Outcome, Verdict::Unknown);
    // The cancel comes once the count is in the stage it never leaves.
    SolveStage ended = SolveStage::Propagating;
    const SolveResult result = CancelledIn(
        SolveStage::ProvingUnique, [&](const SolveBudget& budget) { return Solve(*board, Endless, budget); }, ended);
    EXPECT_EQ(result.Outcome, Verdict::Unknown);
    // CancelledIn also stops waiting when the work returns by itself, so the last stage reported
    // has to be checked too.
    EXPECT_EQ(ended, SolveStage::ProvingUnique);
    // With the deadline already reached, even a limit of 2 gives Unknown.
    EXPECT_EQ(Solve(*board, 2, {.Deadline = Clock::now()}).Outcome, Verdict::Unknown);
}

TEST_F(BudgetTest, PlainObstaclesAreGivenWithTheirCells)
{
    struct Case {
        std::vector<std::string> rooms, givens;
        ObstacleKind kind;
        std::vector<std::pair<int, int>> cells;
        const char* says;
    };
    const std::vector<Case> cases{
        {{"aaaaaaaa", "aaaaaaab"}, {}, ObstacleKind::RoomTooLarge, {}, "the room at (1, 1) has 15 cells"},
        {{"aaa"}, {"1.1"}, ObstacleKind::RepeatedGiven, {{1, 1}, {1, 3}}, "1 is given twice in one room"},
        {{"aa", "bb"}, {"3.", ".."}, ObstacleKind::GivenTooLarge, {{1, 1}}, "the given 3 at (1, 1) is larger"},
        {{"ab", "cb"}, {"..", "2."}, ObstacleKind::GivenTooLarge, {{2, 1}}, "larger than its room"},
        {{"aab", "ccb"}, {"1..", "1.."}, ObstacleKind::GivensTooClose, {{1, 1}, {2, 1}}, "at least 1 cell between"},
    };
    for (const Case& c : cases) {
        auto board = MakeBoard(observer, c.rooms, c.givens);
        const SolveResult result = Solve(*board);
        EXPECT_EQ(result.Outcome, Verdict::NoSolution) << c.says;
        ASSERT_EQ(result.Reasons.size(), 1u) << c.says;
        const Obstacle& reason = result.Reasons.front();
        EXPECT_EQ(reason.Kind, c.kind) << c.says;
        // Only the RoomTooLarge case lists no cells; its reason is checked by kind and text alone.
        if (!c.cells.empty()) {
            std::vector<std::pair<int, int>> cells;
            for (const CellPos& pos : reason.Cells)
                cells.emplace_back(pos.Row, pos.Col);
            EXPECT_EQ(cells, c.cells) << c.says;
        }
        EXPECT_NE(Describe(reason).find(c.says), std::string::npos) << Describe(reason);
    }
    // Unsolvable for reasons that need solving: no plain obstacle to name.
    const SolveResult deeper = Solve(*MakeBoard(observer, {"aabb"}));
    // Each room needs a 1 and a 2, and every order fails: 1 2 1 2 and 2 1 2 1 leave one cell
    // between the 2s, which need two, while 1 2 2 1 and 2 1 1 2 put equal numbers side by side.
    EXPECT_EQ(deeper.Outcome, Verdict::NoSolution);
    EXPECT_TRUE(deeper.Reasons.empty());
}

}  // namespace
}  // namespace qv::test
