/*
 * Assumes the candidates of cells with few options one at a time and turns each one refuted into a
 * permanent unit clause, so that later probes already build on it.
 */
#include "solver/sat_search.h"

#include <cadical.hpp>

#include <bit>

namespace qv {

SatAnswer SatSearch::ProbeFailed(int maxOptions)
{
    for (int cell : open_) {
        if (std::popcount(candidates_[std::size_t(cell)]) > maxOptions)
            continue;
        for (int k = 1; k <= MaxNumber; ++k) {
            const int own = Var(cell, k);
            if (own == 0 || sat_->fixed(own) != 0)
                continue;
            // One decision, the assumption itself: a conflict is what
            // propagation alone finds.
            sat_->assume(own);
            // The solver drops a limit after one solve, so each candidate sets it anew.
            sat_->limit("decisions", 1);
            switch (sat_->solve()) {
            case 10: return SatAnswer::Found;
            case 20: Clause({-own}); break;
            default:
                if (budget_.Spent()) {
                    stopped_ = true;
                    return SatAnswer::Stopped;
                }
            }
        }
    }
    return SatAnswer::Exhausted;
}

}  // namespace qv
