// Counting: every room of k cells or more holds one k, and each k stands in
// some column (and some row), where copies of k keep k cells between them.
// When the columns together can hold no more copies than the rooms need,
// every column must hold as many as it can, and a k that would lower that
// goes.

#include "solver/stepper.h"

#include "model/board.h"
#include "model/number_set.h"

#include <algorithm>
#include <bit>

namespace qv {

Stepper::Found Stepper::FindCounting()
{
    for (std::uint16_t dirty = countingDirty_; dirty != 0; dirty &= dirty - 1) {
        const int k = std::countr_zero(dirty);
        for (bool columns : {true, false})
            if (const Found found = FindCountingAlong(k, columns); found != Found::Nothing)
                return found;
        countingDirty_ &= std::uint16_t(~Bit(k));
    }
    return Found::Nothing;
}

void Stepper::ResetLineCapacities()
{
    for (const bool columns : {false, true}) {
        const int lines = columns ? puzzle_.Cols : puzzle_.Rows;
        lineDirty_[columns].assign(std::size_t(lines), NumberSet::Range(MaxNumber).Bits());
        for (std::vector<int>& capacity : lineCapacity_[columns])
            capacity.assign(std::size_t(lines), 0);
        capacityTotal_[columns].fill(0);
    }
    roomMark_.assign(puzzle_.Rooms.size(), 0);
}

void Stepper::LinesChanged(int cell, std::uint16_t numbers)
{
    // Below counting nothing reads the lines; a trial lowers the deductions
    // both while it narrows and while it puts back, so the lines stay true.
    if (hardest_ < Technique::Counting)
        return;
    lineDirty_[0][std::size_t(cell / puzzle_.Cols)] |= numbers;
    lineDirty_[1][std::size_t(cell % puzzle_.Cols)] |= numbers;
}

int Stepper::LinePlaces(int k, bool columns, int line, bool after)
{
    const int length = columns ? puzzle_.Rows : puzzle_.Cols;
    const int first = columns ? line : line * puzzle_.Cols;
    const int stride = columns ? puzzle_.Cols : 1;
    const auto open = [&](int i) { return (candidates_[std::size_t(first + i * stride)] & Bit(k)) != 0; };
    // A copy at i leaves room for lineBefore_[i - k] before it and
    // lineAfter_[i + k + 1] after it.
    std::vector<int>& most = lineBefore_;
    most.assign(std::size_t(length + 1), 0);
    ++roomStamp_;
    int rooms = 0;
    for (int i = 0; i < length; ++i) {
        if (!open(i)) {
            most[std::size_t(i + 1)] = most[std::size_t(i)];
            continue;
        }
        most[std::size_t(i + 1)] = std::max(most[std::size_t(i)], 1 + most[std::size_t(std::max(0, i - k))]);
        // A room holds one k, however many places it has on the line.
        int& mark = roomMark_[std::size_t(puzzle_.Room[std::size_t(first + i * stride)])];
        if (mark != roomStamp_) {
            mark = roomStamp_;
            ++rooms;
        }
    }
    if (after) {
        std::vector<int>& rest = lineAfter_;
        rest.assign(std::size_t(length + 1), 0);
        for (int i = length - 1; i >= 0; --i)
            rest[std::size_t(i)] = std::max(rest[std::size_t(i + 1)],
                                            open(i) ? 1 + rest[std::size_t(std::min(length, i + k + 1))] : 0);
    }
    return rooms;
}

int Stepper::LineCapacity(int k, bool columns, int line)
{
    const int rooms = LinePlaces(k, columns, line, false);
    return std::min(lineBefore_.back(), rooms);
}

Stepper::Found Stepper::FindCountingAlong(int k, bool columns)
{
    const int needed = roomsNeeding_[std::size_t(k)];
    if (needed == 0)
        return Found::Nothing;
    const int lines = columns ? puzzle_.Cols : puzzle_.Rows;
    std::vector<int>& capacity = lineCapacity_[columns][std::size_t(k)];
    int& total = capacityTotal_[columns][std::size_t(k)];
    for (int line = 0; line < lines; ++line) {
        std::uint16_t& dirty = lineDirty_[columns][std::size_t(line)];
        if ((dirty & Bit(k)) == 0)
            continue;
        dirty &= std::uint16_t(~Bit(k));
        total -= capacity[std::size_t(line)];
        capacity[std::size_t(line)] = LineCapacity(k, columns, line);
        total += capacity[std::size_t(line)];
    }
    if (total < needed)
        return Fail({ConflictKind::TooFewPlaces, -1, k, columns});
    if (total > needed)
        return Found::Nothing;
    // Every line must hold as many copies as it can: a place that would
    // leave its line fewer goes.
    const int length = columns ? puzzle_.Rows : puzzle_.Cols;
    targets_.clear();
    for (int line = 0; line < lines; ++line) {
        if (capacity[std::size_t(line)] == 0)
            continue;
        const int rooms = LinePlaces(k, columns, line, true);
        for (int i = 0; i < length; ++i) {
            const int cell = columns ? i * puzzle_.Cols + line : line * puzzle_.Cols + i;
            if ((candidates_[std::size_t(cell)] & Bit(k)) == 0 || placed_[std::size_t(cell)] || Outside(cell))
                continue;
            const int with = std::min(1 + lineBefore_[std::size_t(std::max(0, i - k))] +
                                          lineAfter_[std::size_t(std::min(length, i + k + 1))],
                                      rooms);
            if (with < capacity[std::size_t(line)])
                targets_.push_back(cell);
        }
    }
    if (targets_.empty())
        return Found::Nothing;
    if (Step* step = Begin(Technique::Counting)) {
        step->Number = k;
        step->Count = needed;
        step->Columns = columns;
    }
    return TakeFromTargets(k);
}

}  // namespace qv
