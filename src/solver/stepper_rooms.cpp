// The techniques that look at one room at a time beyond its single places:
// the reach shared by all places of a number, and subsets.

#include "solver/stepper.h"

#include "model/number_set.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

namespace qv {

namespace {

// Beyond four, a subset's complement in the room is the smaller one.
constexpr int MaxSubset = 4;

// Looks for `size` of `masks` whose union has `size` bits, and calls
// found(chosen, joined) on each, bit i of chosen for masks[i], until it
// returns true.
template <typename Found>
bool SearchSubset(const std::vector<std::uint16_t>& masks, int size, std::size_t from, int chosen,
                  std::uint16_t chosenSet, std::uint16_t joined, Found& found)
{
    if (std::popcount(joined) > size)
        return false;
    if (chosen == size)
        return found(chosenSet, joined);
    for (std::size_t i = from; i < masks.size(); ++i)
        if (SearchSubset(masks, size, i + 1, chosen + 1, std::uint16_t(chosenSet | (1u << i)),
                         std::uint16_t(joined | masks[i]), found))
            return true;
    return false;
}

template <typename Found>
bool SearchSubsets(const std::vector<std::uint16_t>& masks, int openCells, Found found)
{
    for (int size = 2; size <= std::min(MaxSubset, openCells - 2); ++size)
        if (SearchSubset(masks, size, 0, 0, 0, 0, found))
            return true;
    return false;
}

}  // namespace

Stepper::Found Stepper::FindSharedReach(bool line)
{
    const Technique technique = line ? Technique::LineReach : Technique::CommonReach;
    MarkedQueue& queue = RoomQueue(technique);
    const int cols = puzzle_.Cols;
    for (; !queue.Empty(); queue.Pop()) {
        const std::vector<int>& cells = puzzle_.Rooms[std::size_t(queue.Front())];
        // A number whose places stayed as they were finds what it found.
        std::uint16_t& marks = queue.Marks();
        for (marks &= NumberSet::Range(unsigned(cells.size())).Bits(); marks != 0;) {
            const int k = std::countr_zero(marks);
            marks &= std::uint16_t(marks - 1);
            places_.clear();
            std::ranges::copy_if(cells, std::back_inserter(places_),
                                 [&](int cell) { return (candidates_[std::size_t(cell)] & Bit(k)) != 0; });
            if (places_.size() < 2)
                continue;
            // Rows and columns worked out once: the test below is the
            // deductions' innermost loop.
            spots_.clear();
            std::ranges::transform(places_, std::back_inserter(spots_),
                                   [&](int place) { return Spot{place / cols, place % cols}; });
            const Spot first = spots_.front();
            const bool oneLine = std::ranges::all_of(spots_, [&](Spot spot) { return spot.Row == first.Row; }) ||
                                 std::ranges::all_of(spots_, [&](Spot spot) { return spot.Col == first.Col; });
            if (oneLine != line)
                continue;
            if (!FindSharedTargets(k, oneLine))
                continue;
            if (Step* step = Begin(technique)) {
                step->Number = k;
                step->Uses = places_;
            }
            return TakeFromTargets(k);
        }
    }
    return Found::Nothing;
}

bool Stepper::FindSharedTargets(int k, bool oneLine)
{
    // A cell that every place reaches lies in line with each of them: on
    // their line within k of its two ends, or, for places off one line, at
    // a crossing of the row of one and the column of another that differs
    // from it in both.
    const int cols = puzzle_.Cols;
    targets_.clear();
    const Spot first = spots_.front();
    if (oneLine) {
        const bool row = spots_.back().Row == first.Row;
        const auto [low, high] = std::ranges::minmax(spots_, {}, [&](Spot spot) { return row ? spot.Col : spot.Row; });
        const int length = row ? cols : puzzle_.Rows;
        const int from = std::max(0, (row ? high.Col : high.Row) - k);
        const int to = std::min(length - 1, (row ? low.Col : low.Row) + k);
        // Nearest first each way, as the reach of the first place meets them.
        const int at = row ? first.Col : first.Row;
        const auto cellAt = [&](int i) { return row ? first.Row * cols + i : i * cols + first.Col; };
        for (int i = at - 1; i >= from; --i)
            targets_.push_back(cellAt(i));
        for (int i = at + 1; i <= to; ++i)
            targets_.push_back(cellAt(i));
    } else {
        const auto apart = [&](Spot a) {
            return std::ranges::find_if(spots_, [&](Spot b) { return a.Row != b.Row && a.Col != b.Col; });
        };
        const auto a = std::ranges::find_if(spots_, [&](Spot spot) { return apart(spot) != spots_.end(); });
        const Spot b = *apart(*a);
        // In the order the reach of the first place meets them: up, down,
        // left, right.
        const auto order = [&](int target) {
            const Spot at{target / cols, target % cols};
            return at.Col == first.Col ? std::pair{at.Row < first.Row ? 0 : 1, std::abs(at.Row - first.Row)}
                                       : std::pair{at.Col < first.Col ? 2 : 3, std::abs(at.Col - first.Col)};
        };
        targets_ = {a->Row * cols + b.Col, b.Row * cols + a->Col};
        if (order(targets_[1]) < order(targets_[0]))
            std::swap(targets_[0], targets_[1]);
    }
    const auto reachedByAll = [&](int target) {
        if ((candidates_[std::size_t(target)] & Bit(k)) == 0 || Outside(target))
            return false;
        const Spot at{target / cols, target % cols};
        return std::ranges::all_of(spots_, [&](Spot spot) {
            return spot.Row == at.Row ? spot.Col != at.Col && std::abs(spot.Col - at.Col) <= k
                                      : spot.Col == at.Col && std::abs(spot.Row - at.Row) <= k;
        });
    };
    std::erase_if(targets_, [&](int target) { return !reachedByAll(target); });
    return !targets_.empty();
}

Stepper::Found Stepper::TakeFromTargets(int k)
{
    for (int target : targets_)
        if (!Narrow(target, std::uint16_t(~Bit(k))))
            return Found::Conflict;
    return Found::Step;
}

Stepper::Found Stepper::SubsetStep(Technique technique, std::uint16_t numbers, std::uint16_t uses,
                                   std::uint16_t targets, std::uint16_t keep)
{
    if (Step* step = Begin(technique)) {
        step->Numbers = numbers;
        for (std::size_t i = 0; i < places_.size(); ++i)
            if (uses >> i & 1u)
                step->Uses.push_back(places_[i]);
    }
    for (std::size_t i = 0; i < places_.size(); ++i)
        if ((targets >> i & 1u) != 0 && !Narrow(places_[i], keep))
            return Found::Conflict;
    return Found::Step;
}

Stepper::Found Stepper::FindCellSubset()
{
    MarkedQueue& queue = RoomQueue(Technique::CellSubset);
    for (; !queue.Empty(); queue.Pop()) {
        places_.clear();
        masks_.clear();
        for (int cell : puzzle_.Rooms[std::size_t(queue.Front())])
            if (!placed_[std::size_t(cell)]) {
                places_.push_back(cell);
                masks_.push_back(candidates_[std::size_t(cell)]);
            }
        Found result = Found::Nothing;
        const auto found = [&](std::uint16_t chosen, std::uint16_t numbers) {
            std::uint16_t targets = 0;
            for (std::size_t i = 0; i < places_.size(); ++i)
                if ((chosen >> i & 1u) == 0 && (masks_[i] & numbers) != 0 && !Outside(places_[i]))
                    targets |= std::uint16_t(1u << i);
            if (targets != 0)
                result = SubsetStep(Technique::CellSubset, numbers, chosen, targets, std::uint16_t(~numbers));
            return targets != 0;
        };
        if (SearchSubsets(masks_, int(places_.size()), found))
            return result;
    }
    return Found::Nothing;
}

Stepper::Found Stepper::FindNumberSubset()
{
    MarkedQueue& queue = RoomQueue(Technique::NumberSubset);
    for (; !queue.Empty(); queue.Pop()) {
        places_.clear();
        // The numbers the open cells of the room must hold, and for each the
        // cells it may go in; a cell outside a window may still show a
        // number placed elsewhere in the room.
        std::uint16_t open = 0;
        std::uint16_t held = 0;
        for (int cell : puzzle_.Rooms[std::size_t(queue.Front())]) {
            if (placed_[std::size_t(cell)]) {
                held |= candidates_[std::size_t(cell)];
                continue;
            }
            places_.push_back(cell);
            open |= candidates_[std::size_t(cell)];
        }
        open &= std::uint16_t(~held);
        numbers_.clear();
        masks_.clear();
        for (std::uint16_t rest = open; rest != 0; rest &= rest - 1) {
            const int k = std::countr_zero(rest);
            numbers_.push_back(k);
            std::uint16_t where = 0;
            for (std::size_t i = 0; i < places_.size(); ++i)
                if ((candidates_[std::size_t(places_[i])] & Bit(k)) != 0)
                    where |= std::uint16_t(1u << i);
            masks_.push_back(where);
        }
        Found result = Found::Nothing;
        const auto found = [&](std::uint16_t chosen, std::uint16_t where) {
            std::uint16_t numbers = 0;
            for (std::size_t i = 0; i < numbers_.size(); ++i)
                if (chosen >> i & 1u)
                    numbers |= Bit(numbers_[i]);
            std::uint16_t targets = 0;
            for (std::size_t i = 0; i < places_.size(); ++i)
                if ((where >> i & 1u) != 0 && (candidates_[std::size_t(places_[i])] & ~numbers) != 0 &&
                    !Outside(places_[i]))
                    targets |= std::uint16_t(1u << i);
            if (targets != 0)
                result = SubsetStep(Technique::NumberSubset, numbers, where, targets, numbers);
            return targets != 0;
        };
        if (SearchSubsets(masks_, int(places_.size()), found))
            return result;
    }
    return Found::Nothing;
}

}  // namespace qv
