#pragma once

#include "solver/puzzle.h"

#include <cstdint>
#include <vector>

namespace qv {

// The numbers each cell may still hold, bit k for k; one bit left means the
// cell is decided.
using Candidates = std::vector<std::uint16_t>;

// Narrows candidates by the rules until nothing more follows:
// - a decided number leaves the rest of its room and the cells in its reach;
// - a number with one place left in its room goes there;
// - a number leaves the cells that every place left for it in a room reaches.
// Every operation leaves the candidates settled, or returns false when they
// contradict the rules.
class Propagator {
public:
    // Without the common reach the propagator keeps to the two plainer rules,
    // which is what a grade asks of an easy puzzle.
    explicit Propagator(const Puzzle& puzzle, bool commonReach = true);

    // Every cell open to 1..n of its room of n cells, then the givens
    // placed. A room of more than 14 cells fails, as no cell holds above 14.
    bool Start(Candidates& candidates);
    bool Place(Candidates& candidates, int cell, int k);
    bool Exclude(Candidates& candidates, int cell, int k);
    // Tries both numbers of each of `cells` that has two left, and drops
    // the one that propagation alone shows to be wrong.
    bool Probe(Candidates& candidates, const std::vector<int>& cells);

private:
    // Keeps only the candidates of `cell` that are in `keep`.
    bool Narrow(Candidates& candidates, int cell, std::uint16_t keep);
    bool Settle(Candidates& candidates);
    bool SettleDecided(Candidates& candidates);
    bool CheckRoom(Candidates& candidates, int room);
    // A cell in the reach of every place left for k in a room loses k.
    bool NarrowCommonReach(Candidates& candidates, const std::vector<int>& cells, int k);
    bool Fail();

    const Puzzle& puzzle_;
    bool commonReach_;
    std::vector<int> decided_;
    std::vector<int> dirtyRooms_;
    std::vector<char> roomDirty_;
    std::vector<int> places_;
    Candidates trial_;
};

}  // namespace qv
