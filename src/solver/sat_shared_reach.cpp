#include "solver/sat_search.h"

#include <cadical.hpp>

#include <bit>

namespace qv {

// A number's places in a room, and a cell outside the room that reaches
// several of them: a k there leaves k to the places it does not reach.
// The rules imply it, but unit propagation only sees it once the room is
// down to one place.
void SatSearch::EncodeSharedReach(const std::vector<bool>& cutRooms)
{
    std::vector<std::uint16_t> reached(candidates_.size(), 0);
    std::vector<int> touched;
    std::vector<int> places;
    for (std::size_t room = 0; room < puzzle_.Rooms.size(); ++room) {
        if (room < cutRooms.size() && cutRooms[room])
            continue;
        stopped_ = stopped_ || budget_.Spent();
        if (stopped_)
            return;
        for (int k = 1; k <= MaxNumber; ++k) {
            places.clear();
            for (int cell : puzzle_.Rooms[room])
                if (Var(cell, k) != 0)
                    places.push_back(cell);
            if (places.size() < 2)
                continue;
            for (std::size_t i = 0; i < places.size(); ++i)
                puzzle_.ForEachInReach(places[i], k, [&](int other) {
                    if (puzzle_.Room[std::size_t(other)] == int(room) || Var(other, k) == 0)
                        return;
                    if (reached[std::size_t(other)] == 0)
                        touched.push_back(other);
                    reached[std::size_t(other)] |= std::uint16_t(1u << i);
                });
            for (int cell : touched) {
                const std::uint16_t mask = reached[std::size_t(cell)];
                reached[std::size_t(cell)] = 0;
                if (std::has_single_bit(mask))
                    continue;
                sat_->add(-Var(cell, k));
                for (std::size_t i = 0; i < places.size(); ++i)
                    if ((mask >> i & 1u) == 0)
                        sat_->add(Var(places[i], k));
                sat_->add(0);
            }
            touched.clear();
        }
    }
}

}  // namespace qv
