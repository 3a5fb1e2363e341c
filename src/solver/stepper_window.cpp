// Checks within a window: cells outside it keep what they start with, so
// every deduction made inside is one the whole board allows, and a check
// costs what the window holds rather than what the board does.

#include "solver/stepper.h"

#include "model/board.h"
#include "model/number_set.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace qv {

void Stepper::Freeze()
{
    Start();
    reach_.Clear();
    singles_.Clear();
    for (MarkedQueue& queue : rooms_)
        queue.Clear();
    countingDirty_ = 0;
    frozen_.assign(candidates_.size(), 1);
}

void Stepper::SetGiven(int cell, int k)
{
    const std::size_t size = puzzle_.Rooms[std::size_t(puzzle_.Room[std::size_t(cell)])].size();
    std::uint16_t& options = candidates_[std::size_t(cell)];
    const std::uint16_t before = options;
    options = k != 0 ? std::uint16_t(1u << k) : NumberSet::Range(unsigned(size)).Bits();
    LinesChanged(cell, before ^ options);
    placed_[std::size_t(cell)] = k != 0;
}

bool Stepper::DecidesNear(int cell, int reach)
{
    const int row = cell / puzzle_.Cols;
    const int col = cell % puzzle_.Cols;
    window_.clear();
    for (int r = std::max(0, row - reach); r <= std::min(puzzle_.Rows - 1, row + reach); ++r)
        for (int c = std::max(0, col - reach); c <= std::min(puzzle_.Cols - 1, col + reach); ++c)
            window_.push_back(r * puzzle_.Cols + c);
    const bool trying = std::exchange(trying_, true);
    // What bears on the window: its rooms, its open cells with one number
    // left, and every placed number in its rooms or within reach of it.
    for (int inside : window_) {
        frozen_[std::size_t(inside)] = 0;
        const int room = puzzle_.Room[std::size_t(inside)];
        QueueRoom(room, AllNumbers);
        if (std::has_single_bit(candidates_[std::size_t(inside)]) && !placed_[std::size_t(inside)])
            singles_.Push(inside);
        const auto bearing = [&](int other) {
            if (placed_[std::size_t(other)])
                reach_.Push(other);
        };
        std::ranges::for_each(puzzle_.Rooms[std::size_t(room)], bearing);
        bearing(inside);
        puzzle_.ForEachInReach(inside, MaxNumber, bearing);
    }
    trialNext_ = 0;
    trialQuiet_ = 0;
    for (int steps = 1;; ++steps) {
        if (steps % PollEvery == 0 && budget_.Spent())
            break;
        if (FindStep() != Found::Step)
            break;
    }
    const bool decided = !failed_ && std::has_single_bit(candidates_[std::size_t(cell)]);
    Undo(0, 0);
    for (int inside : window_)
        frozen_[std::size_t(inside)] = 1;
    trying_ = trying;
    return decided;
}

}  // namespace qv
