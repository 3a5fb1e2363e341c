#include "../model/board_fixture.h"
#include "solution_fixture.h"
#include "solver/full_solution.h"
#include "solver/open_fill.h"
#include "solver/random.h"
#include "solver/solver.h"
#include "solver/stepper.h"
#include "solver/swap_repair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// The candidates the verdict's deductions leave.
Candidates Settled(const Puzzle& puzzle, Technique hardest = VerdictHardest)
{
    Stepper stepper(puzzle, hardest);
    EXPECT_TRUE(stepper.Start());
    EXPECT_EQ(stepper.Run(), StepOutcome::Stuck);
    return stepper.State();
}

// Played on the model's own board, each number of a fill must be allowed
// where it stands, and the givens stay.
void ExpectSolves(const Puzzle& puzzle, const Candidates& filled, const std::string& name)
{
    NullBoardObserver observer;
    Board board(observer);
    WritePuzzle(puzzle, board);
    const SolutionGrid grid{puzzle.Rows, puzzle.Cols, NumbersOf(filled)};
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        if (puzzle.Givens[std::size_t(cell)] != 0) {
            EXPECT_EQ(grid.Numbers[std::size_t(cell)], puzzle.Givens[std::size_t(cell)]) << name << " cell " << cell;
        }
    }
    PlaySolution(board, grid);
    EXPECT_TRUE(board.IsSolved()) << name;
}

// Layouts numbered as the generator's first step numbers them, with all or
// some of their numbers kept as givens: loose boards where the swaps alone
// fill, and tighter ones.
TEST(OpenFillTest, FillsLayoutsByTheRules)
{
    struct Case {
        const char* name;
        int rows, cols, largestRoom;
        std::uint32_t seed;
        int percentKept;
    };
    const std::vector<Case> cases{
        {"Empty10x10", 10, 10, 14, 1, 0},
        {"Empty31x45", 31, 45, 14, 2, 0},
        {"FifthKept31x45", 31, 45, 14, 3, 20},
        {"ThirdKept17x17", 17, 17, 14, 4, 33},
        {"SmallRooms", 12, 12, 4, 5, 0},
    };
    for (const Case& c : cases) {
        Random random(c.seed);
        std::optional<Puzzle> puzzle = MakeFullSolution(c.rows, c.cols, c.largestRoom, random);
        ASSERT_TRUE(puzzle) << c.name;
        for (std::uint8_t& given : puzzle->Givens)
            given = random.Below(100) < c.percentKept ? given : 0;
        const Candidates settled = Settled(*puzzle);
        const std::optional<Candidates> swapped = RepairBySwaps(*puzzle, settled, 100 * puzzle->CellCount(), {});
        ASSERT_TRUE(swapped) << c.name;
        ExpectSolves(*puzzle, *swapped, std::string(c.name) + " by swaps");
        const std::optional<Candidates> filled = FillOpen(*puzzle, settled, 2000, {});
        ASSERT_TRUE(filled) << c.name;
        ExpectSolves(*puzzle, *filled, std::string(c.name) + " filled");
    }
}

// Boards without a solution that the deductions before the fill leave
// open: the fill claims none, and the verdict still finds out. Nine rows of
// one room of eight each need an 8, and no column holds two, which only
// counting shows; the small board, found among drawn boards, keeps 9 of
// its 12 cells open under all of the verdict's deductions.
TEST(OpenFillTest, ClaimsNothingWhereNoSolutionIs)
{
    struct Case {
        const char* name;
        std::vector<std::string> rooms, givens;
        Technique hardest;
    };
    const std::vector<Case> cases{
        {"EightsOutnumberColumns",
         {"aaaaaaaa", "bbbbbbbb", "cccccccc", "dddddddd", "eeeeeeee", "ffffffff", "gggggggg", "hhhhhhhh", "iiiiiiii"},
         {},
         Technique::NumberSubset},
        {"LeftOpenByTheVerdict", {"abbc", "aabd", "addd"}, {"....", "...4", "...1"}, VerdictHardest},
    };
    for (const Case& c : cases) {
        NullBoardObserver observer;
        const auto board = MakeBoard(observer, c.rooms, c.givens);
        const Puzzle puzzle = PuzzleOf(*board);
        const Candidates settled = Settled(puzzle, c.hardest);
        EXPECT_GT(3 * OpenCells(settled), 2 * std::ssize(settled)) << c.name << ": the verdict would not fill it";
        EXPECT_FALSE(RepairBySwaps(puzzle, settled, 10000, {})) << c.name;
        EXPECT_FALSE(FillOpen(puzzle, settled, 2000, {})) << c.name;
        EXPECT_EQ(Solve(puzzle).Outcome, Verdict::NoSolution) << c.name;
    }
}

}  // namespace
}  // namespace qv::test
