/*
 * Solutions counted by RuleSearch are compared with expected numbers, with a count by hand on the
 * board, and with the SAT solver. Both solvers start from the same candidates, which Settled takes
 * from a Stepper, and count by finding a solution, blocking it and searching again. Counts stop at
 * a limit, so two of them compare only under the same limit.
 */
#include "../model/board_fixture.h"
#include "count_by_hand.h"
#include "sat_count.h"
#include "solver/full_solution.h"
#include "solver/neighbour_solution.h"
#include "solver/rule_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>

namespace qv::test {
namespace {

// The candidates a verdict hands the search: decided cells' reach taken out.
std::optional<Candidates> Settled(const Puzzle& puzzle)
{
    Stepper stepper(puzzle, Technique::Reach);
    // A contradiction here already proves that there is no solution; both counters turn the empty
    // result into 0 without searching.
    if (!stepper.Start() || stepper.Run() == StepOutcome::Contradiction)
        return std::nullopt;
    return stepper.State();
}

// Solutions found and blocked in turn, each checked against the rules and
// against those before it.
std::size_t CountSolutions(const Puzzle& puzzle, std::size_t limit)
{
    const std::optional<Candidates> settled = Settled(puzzle);
    if (!settled)
        return 0;
    const SolveBudget unlimited;
    RuleSearch search(puzzle, *settled, unlimited);
    std::vector<Candidates> found;
    Candidates solution;
    // Any answer but Found ends the loop, so a Stopped would pass for a finished count; the
    // unlimited budget is there to prevent that. The limit is tested first, which spares a search
    // once it is reached.
    while (found.size() < limit && search.Find(solution) == SatAnswer::Found) {
        // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(Solves(puzzle, solution)) << "solution " << found.size();
        EXPECT_EQ(std::ranges::count(found, solution), 0) << "solution " << found.size() << " again";
        found.push_back(solution);
        // Without the block the next Find would be free to give the same solution again.
        search.Block(solution);
    }
    return found.size();
}

std::size_t CountSettledWithSat(const Puzzle& puzzle, std::size_t limit)
{
    const std::optional<Candidates> settled = Settled(puzzle);
    return settled ? CountWithSat(puzzle, *settled, {}, limit) : 0;
}

class RuleSearchTest : public ::testing::Test {
protected:
    NullBoardObserver observer;
};

TEST_F(RuleSearchTest, DrawnBoards)
{
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        std::size_t count;
    };
    // For "aabb" the pairs can read 12 12, 12 21, 21 12 or 21 21: the first and last have their 2s
    // two cells apart, the others have equal numbers side by side, so none is left. The three rows
    // of three have 12 solutions, so their 10 is the limit and not the full count.
    const std::vector<Case> cases{
        {"2s two cells apart would put the 1s side by side", {"aabb"}, {}, 0},
        {"rooms of one cell in two corners leave no place for the 1 between", {"abb", "bbc"}, {}, 0},
        {"the lone 1 pushes the pair's 1 away", {"aab"}, {}, 1},
        {"rooms of one cell beside rows of three", {"abbb", "cccd"}, {}, 4},
        {"a pair either way round", {"aa"}, {}, 2},
        {"two columns, equal numbers never side by side", {"ab", "ab"}, {}, 2},
        {"three rows of three, counted up to the limit", {"aaa", "bbb", "ccc"}, {}, 10},
        {"every cell decided", {"aaa"}, {"132"}, 1},
        {"the example board", {"aabb", "accb", "dcce"}, {".2..", "..4.", "1..."}, 2},
        {"the example board, one more given", {"aabb", "accb", "dcce"}, {".21.", "..4.", "1..."}, 1},
    };
    for (const Case& c : cases) {
        auto board = MakeBoard(observer, c.rooms, c.givens);
        const Puzzle puzzle = PuzzleOf(*board);
        board->AppMode = Mode::Play;
        constexpr std::size_t Limit = 10;
        EXPECT_EQ(CountByHand(*board, 0, Limit), c.count) << c.what << " (by hand)";
        EXPECT_EQ(CountSolutions(puzzle, Limit), c.count) << c.what;
    }
}

// Rooms of numbered boards from the generator's first step, some of their
// numbers kept as givens and a few changed: small ones against every
// filling, larger ones, with many solutions, against the SAT solver.
TEST_F(RuleSearchTest, CountsAgreeOnRandomBoards)
{
    struct Case {
        int rows, cols, largestRoom;
        std::size_t limit;
        bool byHand;
    };
    const std::vector<Case> cases{{3, 4, 6, 1000, true}, {4, 5, 8, 300, false}, {6, 6, 9, 40, false}};
    // One generator with a fixed seed runs through all sizes, so a new case or another number of
    // rounds changes every board drawn after it.
    Random random(11);
    for (const Case& c : cases) {
        for (int n = 0; n < 80; ++n) {
            std::optional<Puzzle> puzzle = MakeFullSolution(c.rows, c.cols, c.largestRoom, random);
            ASSERT_TRUE(puzzle);
            std::unique_ptr<Board> board = CountableBoard(*puzzle, random, observer);
            // A null board is passed over, so a size may get fewer than 80 comparisons.
            if (!board)
                continue;
            board->AppMode = Mode::Play;
            const std::size_t expected =
                c.byHand ? CountByHand(*board, 0, c.limit) : CountSettledWithSat(*puzzle, c.limit);
            const std::string where =
                std::to_string(c.rows) + " x " + std::to_string(c.cols) + " board " + std::to_string(n);
            EXPECT_EQ(CountSolutions(*puzzle, c.limit), expected) << where;
        }
    }
}

// A puzzle the generator made unique, and the same with givens taken away.
TEST_F(RuleSearchTest, GeneratedPuzzleWithGivensTakenAway)
{
    Random random(3);
    std::optional<Puzzle> full = MakeFullSolution(9, 9, 9, random);
    ASSERT_TRUE(full);
    Puzzle puzzle = *full;
    // With every cell given, the numbering itself is the only solution. A limit of 2 is enough to
    // tell one solution from several.
    EXPECT_EQ(CountSolutions(puzzle, 2), 1u);
    EXPECT_EQ(CountSettledWithSat(puzzle, 2), 1u);
    // Givens stay away once taken, so the puzzle gets looser each round: cells 0, 3, 6 and so on
    // to 78, 27 of the 81 in the end. The full numbering remains a solution throughout, so the
    // counts to agree on are 1 or 2.
    for (int away = 0; away < puzzle.CellCount(); away += 3) {
        puzzle.Givens[std::size_t(away)] = 0;
        EXPECT_EQ(CountSolutions(puzzle, 2), CountSettledWithSat(puzzle, 2)) << away / 3 + 1 << " givens away";
    }
}

// A spent budget stops the search, which goes on once there is time again.
TEST_F(RuleSearchTest, SpentBudgetStops)
{
    auto board = MakeBoard(observer, {"aabb", "accb", "dcce"}, {".2..", "..4.", "1..."});
    const Puzzle puzzle = PuzzleOf(*board);
    const std::optional<Candidates> settled = Settled(puzzle);
    ASSERT_TRUE(settled);
    std::atomic<bool> cancel = true;
    // The budget holds a pointer to the flag, so clearing the flag later reaches the search
    // already built on it.
    const SolveBudget budget{.Cancel = &cancel};
    RuleSearch search(puzzle, *settled, budget);
    Candidates solution;
    EXPECT_EQ(search.Find(solution), SatAnswer::Stopped);
    cancel = false;
    // The same search object is asked again, so being stopped must not have cost it the solutions
    // this board has. ASSERT, because the solution is only worth checking once one was found.
    ASSERT_EQ(search.Find(solution), SatAnswer::Found);
    EXPECT_TRUE(Solves(puzzle, solution));
}

}  // namespace
}  // namespace qv::test
