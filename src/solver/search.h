#pragma once

#include "solver/propagator.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace qv {

struct SearchLimits {
    std::size_t Solutions = 2;
    std::size_t Choices = std::numeric_limits<std::size_t>::max();   // numbers tried
};

struct SearchResult {
    std::size_t Count = 0;
    std::vector<Candidates> Solutions;   // the first two found, every cell decided
    bool OutOfChoices = false;           // stopped before Count was certain
};

// Counts the solutions that `start`, settled by `propagator`, leads to,
// stopping at the limits: where propagation stops, each candidate of the
// cell with the fewest is tried in turn.
SearchResult CountSolutions(Propagator& propagator, const Candidates& start, SearchLimits limits);

}  // namespace qv
