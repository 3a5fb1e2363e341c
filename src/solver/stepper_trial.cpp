// Trial: a number tried where it has one other choice, in a cell left with
// two numbers or in one of the two places left for it in a room, under the
// plainer deductions; where it breaks the rules it goes. The board is put
// back after every try from a trail of what changed.

#include "solver/stepper.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace qv {

std::uint16_t Stepper::TrialNumbers(int cell) const
{
    const std::uint16_t options = candidates_[std::size_t(cell)];
    if (placed_[std::size_t(cell)] || Outside(cell))
        return 0;
    std::uint16_t tries = std::popcount(options) == 2 ? options : 0;
    const std::vector<int>& room = puzzle_.Rooms[std::size_t(puzzle_.Room[std::size_t(cell)])];
    for (std::uint16_t rest = options & ~tries; rest != 0; rest &= rest - 1) {
        const auto bit = std::uint16_t(rest & -rest);
        if (std::ranges::count_if(room, [&](int other) { return (candidates_[std::size_t(other)] & bit) != 0; }) == 2)
            tries |= bit;
    }
    return tries;
}

Stepper::Found Stepper::FindTrial()
{
    // Within a window, only its cells.
    const int cells = frozen_.empty() ? puzzle_.CellCount() : int(window_.size());
    for (; trialQuiet_ < cells; trialNext_ = (trialNext_ + 1) % cells, ++trialQuiet_) {
        const int cell = frozen_.empty() ? trialNext_ : window_[std::size_t(trialNext_)];
        if (TrialQuiet(cell))
            continue;
        const int clock = ++trialClock_;
        if (frozen_.empty()) {
            trialZone_[std::size_t(cell)].clear();
            trialZone_[std::size_t(cell)].push_back(puzzle_.Room[std::size_t(cell)]);
            zoneMark_[std::size_t(puzzle_.Room[std::size_t(cell)])] = clock;
        }
        const std::uint16_t tries = TrialNumbers(cell);
        if (tries != 0 && budget_.Spent())
            return Found::Stopped;
        for (std::uint16_t rest = tries; rest != 0; rest &= rest - 1) {
            const int k = std::countr_zero(rest);
            Conflict why;
            if (!TrialFails(cell, k, why))
                continue;
            if (Step* step = Begin(Technique::Trial)) {
                step->Cell = cell;
                step->Number = k;
                step->Why = why;
                step->Uses = {cell};
            }
            return Narrow(cell, std::uint16_t(~(1u << k))) ? Found::Step : Found::Conflict;
        }
        // A try the budget cut short may have missed its failure.
        if (frozen_.empty() && !budget_.Spent())
            triedQuiet_[std::size_t(cell)] = clock;
    }
    return Found::Nothing;
}

void Stepper::ResetTrialZones()
{
    trialClock_ = 0;
    triedQuiet_.assign(std::size_t(puzzle_.CellCount()), -1);
    trialZone_.resize(std::size_t(puzzle_.CellCount()));
    roomChanged_.assign(puzzle_.Rooms.size(), 0);
    zoneMark_.assign(puzzle_.Rooms.size(), 0);
}

bool Stepper::TrialQuiet(int cell) const
{
    const int tried = frozen_.empty() ? triedQuiet_[std::size_t(cell)] : -1;
    return tried >= 0 && std::ranges::all_of(trialZone_[std::size_t(cell)], [&](int room) {
               return roomChanged_[std::size_t(room)] < tried;
           });
}

void Stepper::TrialZonesChanged(int cell, std::uint16_t removed)
{
    // A zone reads a cell of its rooms for any number, and a cell k or
    // fewer steps from its rooms for k.
    const auto change = [&](int other) { roomChanged_[std::size_t(puzzle_.Room[std::size_t(other)])] = trialClock_; };
    change(cell);
    puzzle_.ForEachInReach(cell, std::bit_width(removed) - 1, change);
}
bool Stepper::TrialFails(int cell, int k, Conflict& why)
{
    const Technique hardest = std::exchange(hardest_, std::min(hardest_, TrialHardest));
    Step* const record = std::exchange(record_, nullptr);
    const bool trying = std::exchange(trying_, true);
    const std::size_t cellsMark = cellTrail_.size();
    const std::size_t placedMark = placedTrail_.size();
    bool fails = !PlaceCell(cell, k);
    for (int steps = 1; !fails; ++steps) {
        if (steps % PollEvery == 0 && budget_.Spent())
            break;
        const Found found = FindStep();
        if (found != Found::Step) {
            fails = found == Found::Conflict;
            break;
        }
    }
    why = failure_;
    if (frozen_.empty()) {
        std::vector<int>& zone = trialZone_[std::size_t(cell)];
        for (std::size_t n = cellsMark; n < cellTrail_.size(); ++n) {
            const int room = puzzle_.Room[std::size_t(cellTrail_[n].Cell)];
            if (std::exchange(zoneMark_[std::size_t(room)], trialClock_) != trialClock_)
                zone.push_back(room);
        }
    }
    Undo(cellsMark, placedMark);
    trying_ = trying;
    record_ = record;
    hardest_ = hardest;
    return fails;
}

void Stepper::Undo(std::size_t cellsMark, std::size_t placedMark)
{
    for (std::size_t n = cellTrail_.size(); n > cellsMark; --n) {
        const Removal& removal = cellTrail_[n - 1];
        std::uint16_t& options = candidates_[std::size_t(removal.Cell)];
        LinesChanged(removal.Cell, removal.Numbers & ~options);
        options = removal.Numbers;
    }
    cellTrail_.resize(cellsMark);
    for (std::size_t n = placedMark; n < placedTrail_.size(); ++n)
        placed_[std::size_t(placedTrail_[n])] = 0;
    placedTrail_.resize(placedMark);
    // The plainer deductions had nothing left to do before the try.
    reach_.Clear();
    singles_.Clear();
    for (MarkedQueue& queue : rooms_)
        queue.Clear();
    failed_ = false;
    failure_ = {};
}

}  // namespace qv
