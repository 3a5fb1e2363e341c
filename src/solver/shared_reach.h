#pragma once

#include "solver/puzzle.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace qv {

// A number's places in a room, and a cell outside the room that reaches
// several of them: a k there leaves k to the places it does not reach.
// The rules imply it, but unit propagation only sees it once the room is
// down to one place. Calls clause(cell, k, places) with the places not
// reached, for every such cell; `open(cell, k)` tells where k may stand,
// rooms with `skip(room)` are left out, and `stop()` ends the walk between
// rooms.
template <typename Open, typename Skip, typename Stop, typename Clause>
void ForEachSharedReach(const Puzzle& puzzle, Open open, Skip skip, Stop stop, Clause clause)
{
    std::vector<std::uint16_t> reached(std::size_t(puzzle.CellCount()), 0);
    std::vector<int> touched;
    std::vector<int> places;
    std::vector<int> unreached;
    for (std::size_t room = 0; room < puzzle.Rooms.size(); ++room) {
        if (skip(room))
            continue;
        if (stop())
            return;
        for (int k = 1; k <= int(puzzle.Rooms[room].size()); ++k) {
            places.clear();
            for (int cell : puzzle.Rooms[room])
                if (open(cell, k))
                    places.push_back(cell);
            if (places.size() < 2)
                continue;
            for (std::size_t i = 0; i < places.size(); ++i)
                puzzle.ForEachInReach(places[i], k, [&](int other) {
                    if (puzzle.Room[std::size_t(other)] == int(room) || !open(other, k))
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
                unreached.clear();
                for (std::size_t i = 0; i < places.size(); ++i)
                    if ((mask >> i & 1u) == 0)
                        unreached.push_back(places[i]);
                clause(cell, k, unreached);
            }
            touched.clear();
        }
    }
}

}  // namespace qv
