#include "model/number_set.h"
#include "solver/full_solution.h"
#include "solver/sat_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qv::test {
namespace {

// Probing first with cells of up to `probed` numbers, none for 0.
std::size_t CountSolutions(const Puzzle& puzzle, const Candidates& candidates, const SatScope& scope,
                           std::size_t limit, int probed = 0)
{
    const SolveBudget unlimited;
    SatSearch search(puzzle, candidates, unlimited, scope);
    if (probed > 0) {
        EXPECT_NE(search.ProbeFailed(probed), SatAnswer::Stopped);
    }
    Candidates solution;
    std::size_t count = 0;
    while (count < limit && search.Find(solution) == SatAnswer::Found) {
        ++count;
        search.Block(solution);
    }
    return count;
}

// The implied clauses of shared reach and the candidates probing takes away
// must neither lose a solution nor let one in: boards of rooms up to 8
// cells, most cells open, counted with and without them, with whole rooms
// and with the first room cut from a larger one.
TEST(SatSearchTest, ProvingAidsKeepEverySolution)
{
    Random random(5);
    for (int n = 0; n < 60; ++n) {
        const std::optional<Puzzle> full = MakeFullSolution(4, 5, 8, random);
        ASSERT_TRUE(full);
        Candidates candidates(std::size_t(full->CellCount()));
        for (int cell = 0; cell < full->CellCount(); ++cell) {
            const unsigned size = unsigned(full->Rooms[std::size_t(full->Room[std::size_t(cell)])].size());
            candidates[std::size_t(cell)] = random.Below(5) == 0 ? std::uint16_t(1u << full->Givens[std::size_t(cell)])
                                                                 : NumberSet::Range(size).Bits();
        }
        std::vector<bool> cutFirst(full->Rooms.size(), false);
        cutFirst.front() = true;
        for (const std::vector<bool>& cut : {std::vector<bool>{}, cutFirst}) {
            constexpr std::size_t Limit = 300;
            const std::size_t plain = CountSolutions(*full, candidates, {.Settled = false, .CutRooms = cut}, Limit);
            const std::size_t implied =
                CountSolutions(*full, candidates, {.Settled = false, .CutRooms = cut, .SharedReach = true}, Limit);
            const std::size_t probed = CountSolutions(
                *full, candidates, {.Settled = false, .CutRooms = cut, .SharedReach = true}, Limit, MaxNumber);
            const std::string where = "board " + std::to_string(n) + (cut.empty() ? "" : ", first room cut");
            EXPECT_GE(plain, 1u) << where;
            EXPECT_EQ(implied, plain) << where;
            EXPECT_EQ(probed, plain) << where;
        }
    }
}

}  // namespace
}  // namespace qv::test
