#include "model/number_set.h"
#include "solver/full_solution.h"
#include "sat_count.h"
#include "solver/sat_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qv::test {
namespace {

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
            const std::size_t plain = CountWithSat(*full, candidates, {.Settled = false, .CutRooms = cut}, Limit);
            const std::size_t implied =
                CountWithSat(*full, candidates, {.Settled = false, .CutRooms = cut, .SharedReach = true}, Limit);
            const std::size_t probed = CountWithSat(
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
