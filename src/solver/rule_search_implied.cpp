#include "solver/rule_search.h"

#include <bit>

namespace qv {

// A number's places in a room, and a cell outside the room that reaches
// several of them: a k there leaves k to the places it does not reach.
// The rules imply it, but propagation only sees it once the room is down
// to one place. They halve the search on thinned puzzles: a 31 x 45 from
// 2,000 conflicts to 1,030, the same with 5 % of its givens away from
// 1,390 to 480. Under the SAT solver, on thinned 31 x 45 of seeds 1-7 and
// 50 x 64 of seeds 1-2, these others made the verdict no faster: pairs and
// hidden pairs of rooms, every candidate's consequences under the
// deductions (12 ms to find on a 31 x 45), a window encoding of the
// distance rule and variables for a room's number on a line.
void RuleSearch::AddSharedReach()
{
    std::vector<std::uint16_t> reached(settled_.size(), 0);
    std::vector<int> touched;
    std::vector<int> places;
    std::vector<int> clause;
    for (std::size_t room = 0; room < puzzle_.Rooms.size() && !exhausted_; ++room) {
        for (int k = 1; k <= MaxNumber; ++k) {
            places.clear();
            for (int cell : puzzle_.Rooms[room])
                if (Var(cell, k) >= 0)
                    places.push_back(cell);
            if (places.size() < 2)
                continue;
            for (std::size_t i = 0; i < places.size(); ++i)
                puzzle_.ForEachInReach(places[i], k, [&](int other) {
                    if (puzzle_.Room[std::size_t(other)] == int(room) || Var(other, k) < 0)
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
                clause.assign(1, Negated(Holds(Var(cell, k))));
                for (std::size_t i = 0; i < places.size(); ++i)
                    if ((mask >> i & 1u) == 0)
                        clause.push_back(Holds(Var(places[i], k)));
                AddClause(clause);
            }
            touched.clear();
        }
    }
}

}  // namespace qv
