#include "../model/board_fixture.h"
#include "solver/neighbour_solution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::test {
namespace {

Candidates CandidatesOf(const std::string& numbers)
{
    Candidates solution;
    for (const char digit : numbers)
        solution.push_back(std::uint16_t(1u << (digit - '0')));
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

}  // namespace
}  // namespace qv::test
