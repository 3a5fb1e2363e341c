/*
 * Narrows a grid of candidate bit sets to a fixed point under the room and distance rules. Once
 * Start has opened the cells, every change goes through Narrow, which queues newly decided cells
 * and touched rooms; Settle empties both queues, and what it finds goes through Narrow again until
 * neither holds work. The queues are members and must be empty between operations: success drains
 * them, Fail clears them. Probe sits on top, with Place on a copy and Exclude on the real
 * candidates.
 */
#include "solver/propagator.h"

#include "model/board.h"
#include "model/number_set.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

// Beyond a few places the reaches seldom meet, and the test costs more
// than it finds.
constexpr std::size_t CommonReachPlaces = 4;

bool Decided(std::uint16_t options) { return std::has_single_bit(options); }

}  // namespace

Propagator::Propagator(const Puzzle& puzzle, bool commonReach)
    : puzzle_(puzzle), commonReach_(commonReach), roomDirty_(puzzle.Rooms.size(), 0) {}

bool Propagator::Start(Candidates& candidates)
{
    candidates.assign(puzzle_.CellCount(), 0);
    for (int room = 0; room < int(puzzle_.Rooms.size()); ++room) {
        const auto& cells = puzzle_.Rooms[room];
        if (cells.size() > std::size_t(MaxNumber))
            return Fail();
        for (int cell : cells) {
            candidates[cell] = NumberSet::Range(unsigned(cells.size())).Bits();
            // A one-cell room is decided from the start. Narrow queues a cell only when its
            // candidates change, so it would never queue this one.
            if (Decided(candidates[cell]))
                decided_.push_back(cell);
        }
        roomDirty_[room] = 1;
        dirtyRooms_.push_back(room);
    }
    // Nothing is propagated until all givens are in, so a failure here means a given outside its
    // room's range; clashes between givens come out in Settle.
    for (int cell = 0; cell < puzzle_.CellCount(); ++cell)
        if (puzzle_.Givens[cell] != 0 && !Narrow(candidates, cell, NumberSet::Of(puzzle_.Givens[cell]).Bits()))
            return Fail();
    return Settle(candidates);
}

bool Propagator::Place(Candidates& candidates, int cell, int k)
{
    return (Narrow(candidates, cell, NumberSet::Of(unsigned(k)).Bits()) && Settle(candidates)) || Fail();
}

bool Propagator::Exclude(Candidates& candidates, int cell, int k)
{
    return (Narrow(candidates, cell, std::uint16_t(~NumberSet::Of(unsigned(k)).Bits())) && Settle(candidates)) ||
           Fail();
}

bool Propagator::Probe(Candidates& candidates, const std::vector<int>& cells)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (int cell : cells) {
            if (std::popcount(candidates[cell]) != 2)
                continue;
            for (std::uint16_t options = candidates[cell]; options != 0; options &= options - 1) {
                const int k = std::countr_zero(options);
                trial_ = candidates;
                if (Place(trial_, cell, k))
                    continue;
                // k failed on the copy, so the real candidates lose it and the cell is decided. If
                // that fails too, neither number fits and the candidates are contradictory.
                if (!Exclude(candidates, cell, k))
                    return false;
                changed = true;
                break;
            }
        }
    }
    return true;
}

bool Propagator::Narrow(Candidates& candidates, int cell, std::uint16_t keep)
{
    const std::uint16_t before = candidates[cell];
    const std::uint16_t after = before & keep;
    if (after == before)
        return true;
    candidates[cell] = after;
    if (after == 0)
        return false;
    if (Decided(after))
        decided_.push_back(cell);
    const int room = puzzle_.Room[cell];
    if (!roomDirty_[room]) {
        roomDirty_[room] = 1;
        dirtyRooms_.push_back(room);
    }
    return true;
}

bool Propagator::Settle(Candidates& candidates)
{
    // Decided cells first: they are cheap, and what they take away is what
    // the room checks would look for.
    for (;;) {
        if (!SettleDecided(candidates))
            return Fail();
        if (dirtyRooms_.empty())
            return true;
        const int room = dirtyRooms_.back();
        dirtyRooms_.pop_back();
        // Cleared before the check, so that a cell narrowed by the check queues this same room
        // again.
        roomDirty_[room] = 0;
        if (!CheckRoom(candidates, room))
            return Fail();
    }
}

bool Propagator::SettleDecided(Candidates& candidates)
{
    while (!decided_.empty()) {
        const int cell = decided_.back();
        decided_.pop_back();
        const std::uint16_t bit = candidates[cell];
        const std::uint16_t others = std::uint16_t(~bit);
        bool ok = true;
        for (int other : puzzle_.Rooms[puzzle_.Room[cell]])
            ok = ok && (other == cell || Narrow(candidates, other, others));
        puzzle_.ForEachInReach(cell, std::countr_zero(bit),
                               [&](int other) { ok = ok && Narrow(candidates, other, others); });
        if (!ok)
            return false;
    }
    return true;
}

bool Propagator::CheckRoom(Candidates& candidates, int room)
{
    const auto& cells = puzzle_.Rooms[room];
    // Finds the numbers with one place by carrying bits from once to twice. Cells {1,2}, {2,3},
    // {2,3} give once = {1,2,3} and twice = {2,3}, so 1 is single and the first cell takes it.
    std::uint16_t once = 0;
    std::uint16_t twice = 0;
    for (int cell : cells) {
        twice |= once & candidates[cell];
        once |= candidates[cell];
    }
    if (once != NumberSet::Range(unsigned(cells.size())).Bits())
        return false;
    for (std::uint16_t single = once & ~twice; single != 0; single &= single - 1) {
        const auto bit = std::uint16_t(1u << std::countr_zero(single));
        // A cell that is the only place for two numbers keeps the first; the second is then gone
        // from the room, which Narrow has queued again, and the next check fails on the union.
        for (int cell : cells)
            if ((candidates[cell] & bit) != 0 && !Narrow(candidates, cell, bit))
                return false;
    }
    for (std::uint16_t open = commonReach_ ? twice : 0; open != 0; open &= open - 1)
        if (!NarrowCommonReach(candidates, cells, std::countr_zero(open)))
            return false;
    return true;
}

bool Propagator::NarrowCommonReach(Candidates& candidates, const std::vector<int>& cells, int k)
{
    const auto bit = std::uint16_t(1u << k);
    places_.clear();
    for (int cell : cells)
        if ((candidates[cell] & bit) != 0)
            places_.push_back(cell);
    // Hidden singles placed just before can take a number's last place.
    if (places_.empty())
        return false;
    if (places_.size() > CommonReachPlaces)
        return true;
    // Reaches meet only along a line that holds every place, or, for two
    // places, at the two corners of their rectangle.
    const int cols = puzzle_.Cols;
    const auto [low, high] = std::ranges::minmax(places_);
    const bool oneCol = std::ranges::all_of(places_, [&](int place) { return place % cols == low % cols; });
    int first = 0;
    int last = -1;
    int step = 1;
    if (low / cols == high / cols) {
        // The range where both ends can reach, cut at the frame. With 10 columns, places in
        // columns 2 and 5 and k = 4, it runs from 5 - 4 = 1 to 2 + 4 = 6. Places too far apart
        // give first > last and no loop.
        first = high - std::min(k, high % cols);
        last = low + std::min(k, cols - 1 - low % cols);
    } else if (oneCol) {
        step = cols;
        first = high - cols * std::min(k, high / cols);
        last = low + cols * std::min(k, puzzle_.Rows - 1 - low / cols);
    } else if (places_.size() == 2) {
        // With 10 columns, places 12 and 25 have their other corners at 15 and 22; a step of 7
        // visits just those two.
        first = low - low % cols + high % cols;
        last = high - high % cols + low % cols;
        step = last - first;
    }
    for (int cell = first; cell <= last; cell += step)
        if ((candidates[cell] & bit) != 0 &&
            std::ranges::all_of(places_, [&](int place) { return puzzle_.InReach(place, cell, k); }) &&
            !Narrow(candidates, cell, std::uint16_t(~bit)))
            return false;
    return true;
}

bool Propagator::Fail()
{
    // Leftover entries would leak into the next operation, which may work on other candidates. The
    // candidates themselves are not restored: a caller who needs the old ones keeps a copy.
    decided_.clear();
    for (int room : dirtyRooms_)
        roomDirty_[room] = 0;
    dirtyRooms_.clear();
    return false;
}

}  // namespace qv
