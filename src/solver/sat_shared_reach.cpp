/*
 * Gives the SAT solver a clause for each cell and number that reaches several of a room's places:
 * k is not in the cell, or it is in a place left unreached.
 */
#include "solver/sat_search.h"
#include "solver/shared_reach.h"

#include <cadical.hpp>

namespace qv {

void SatSearch::EncodeSharedReach(const std::vector<bool>& cutRooms)
{
    ForEachSharedReach(
        puzzle_, [&](int cell, int k) { return Var(cell, k) != 0; },
        [&](std::size_t room) { return room < cutRooms.size() && cutRooms[room]; },
        [&] { return stopped_ = stopped_ || budget_.Spent(); },
        [&](int cell, int k, const std::vector<int>& places) {
            // With `places` empty, this literal stands alone and rules k out of the cell.
            sat_->add(-Var(cell, k));
            for (int place : places)
                sat_->add(Var(place, k));
            sat_->add(0);
        });
}

}  // namespace qv
