#pragma once

#include "solver/sat_search.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace qv::test {

// Solutions of the SAT solver, each blocked in turn, up to `limit`.
// Probing first with cells of up to `probed` numbers, none for 0.
inline std::size_t CountWithSat(const Puzzle& puzzle, const Candidates& candidates, const SatScope& scope,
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

}  // namespace qv::test
