#include "../model/board_fixture.h"
#include "solver/full_solution.h"
#include "solver/neighbour_solution.h"
#include "solver/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// A digit a cell; '?' for a cell left with both 1 and 2.
Candidates CandidatesOf(const std::string& numbers)
{
    Candidates solution;
    for (const char digit : numbers)
        solution.push_back(digit == '?' ? std::uint16_t(0b110) : std::uint16_t(1u << (digit - '0')));
    return solution;
}

struct SwapCase {
    const char* name;
    std::vector<std::string> rooms;
    std::vector<std::string> givens;
    const char* solution;  // the cells in reading order
    const char* swapped;   // "" when no swap keeps the rules
};

// The distance rule and the givens decide whether two numbers of a room may
// change places; a swap that breaks the rule is no solution.
TEST(SwappedSolutionTest, OnlySwapsThatKeepTheRules)
{
    const std::vector<SwapCase> cases{
        {"FreePair", {"aa"}, {}, "12", "21"},
        {"GivenStays", {"aa"}, {"1."}, "12", ""},
        {"TwoOnesTooClose", {"aab"}, {}, "121", ""},
        {"NextPairWhenTheFirstBreaksTheRule", {"baaa"}, {}, "1213", "1312"},
    };
    for (const SwapCase& c : cases) {
        NullBoardObserver observer;
        const auto board = MakeBoard(observer, c.rooms, c.givens);
        const std::optional<Candidates> swapped = SwappedSolution(PuzzleOf(*board), CandidatesOf(c.solution));
        if (std::string(c.swapped).empty())
            EXPECT_FALSE(swapped) << c.name;
        else
            EXPECT_EQ(swapped, CandidatesOf(c.swapped)) << c.name;
    }
}

TEST(FirstBreakTest, EveryRuleAndGivenChecked)
{
    struct Case {
        const char* name;
        std::vector<std::string> rooms, givens;
        const char* solution;   // the cells in reading order
        int firstBreak;         // -1 for none
    };
    const std::vector<Case> cases{
        {"KeepsEveryRule", {"aab"}, {}, "121", -1},
        {"MatchesTheGiven", {"aab"}, {"1.."}, "121", -1},
        {"BreaksTheGiven", {"aa", "bb"}, {"2.", ".."}, "1221", 0},
        {"OnesTooClose", {"abb"}, {}, "112", 0},
        {"NumberTwiceInARoom", {"bbaaa"}, {}, "12131", 2},
        {"NumberAboveTheRoom", {"aa"}, {}, "13", 0},
        {"TwosInReachDownAColumn", {"aa", "bb", "cc"}, {}, "122112", 1},
        {"TooFewCells", {"aa"}, {}, "1", 0},
        {"UndecidedCellBreaksOnlyItself", {"ab"}, {}, "1?", 1},
        {"ARoomAfterEveryCell", {"aaa", "bbb"}, {"...", "..2"}, "131213", 5},
    };
    for (const Case& c : cases) {
        NullBoardObserver observer;
        const auto board = MakeBoard(observer, c.rooms, c.givens);
        EXPECT_EQ(FirstBreak(PuzzleOf(*board), CandidatesOf(c.solution)), c.firstBreak) << c.name;
    }
}

// A wrong given in the top row of a numbered board: the solution found
// keeps the old numbers beyond the largest square solved again.
TEST(RepairedSolutionTest, SolvesAgainAroundTheChangeOnly)
{
    constexpr int Side = 20;
    constexpr int LargestReach = 16;
    Random random(3);
    int repairs = 0;
    for (int n = 0; n < 10; ++n) {
        std::optional<Puzzle> numbered = MakeFullSolution(Side, Side, 12, random);
        ASSERT_TRUE(numbered);
        const Candidates near = qv::CandidatesOf(numbered->Givens);
        Puzzle puzzle = *numbered;
        std::ranges::fill(puzzle.Givens, 0);
        const auto size = [&](int cell) { return int(puzzle.Rooms[std::size_t(puzzle.Room[cell])].size()); };
        int cell = 0;
        while (size(cell) == 1)
            ++cell;
        puzzle.Givens[cell] = std::uint8_t(numbered->Givens[cell] % size(cell) + 1);
        ASSERT_EQ(FirstBreak(puzzle, near), cell);
        const std::optional<Candidates> repaired = RepairedSolution(puzzle, near, cell, {});
        if (!repaired)
            continue;   // the given fits no solution, or none that keeps the far cells
        ++repairs;
        EXPECT_TRUE(Solves(puzzle, *repaired)) << "board " << n;
        for (int far = (LargestReach + 1) * Side; far < puzzle.CellCount(); ++far)
            EXPECT_EQ((*repaired)[far], near[far]) << "board " << n << " cell " << far;
    }
    EXPECT_GE(repairs, 8);
}

}  // namespace
}  // namespace qv::test
