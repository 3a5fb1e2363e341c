// Counting: every room of k cells or more holds one k, and each k stands in
// some column (and some row), where copies of k keep k cells between them.
// When the columns together can hold no more copies than the rooms need,
// every column must hold as many as it can, and a k that would lower that
// goes.

#include "solver/stepper.h"

#include "model/board.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

std::uint16_t Bit(int k) { return std::uint16_t(1u << k); }

}  // namespace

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

Stepper::Found Stepper::FindCountingAlong(int k, bool columns)
{
    const int needed = roomsNeeding_[std::size_t(k)];
    if (needed == 0)
        return Found::Nothing;
    const int lines = columns ? puzzle_.Cols : puzzle_.Rows;
    const int length = columns ? puzzle_.Rows : puzzle_.Cols;
    const auto cellAt = [&](int line, int i) { return columns ? i * puzzle_.Cols + line : line * puzzle_.Cols + i; };
    const auto open = [&](int line, int i) { return (candidates_[std::size_t(cellAt(line, i))] & Bit(k)) != 0; };
    // before[i]: the most copies among the first i cells of a line; after[i]:
    // among the cells from i on; a copy at i leaves before[i - k] and after[i + k + 1].
    std::vector<int>& before = lineBefore_;
    std::vector<int>& after = lineAfter_;
    before.assign(std::size_t(lines) * std::size_t(length + 1), 0);
    after.assign(before.size(), 0);
    capacity_.assign(std::size_t(lines), 0);
    roomMark_.assign(puzzle_.Rooms.size(), -1);
    roomsOnLine_.assign(std::size_t(lines), 0);
    int total = 0;
    for (int line = 0; line < lines; ++line) {
        int* b = &before[std::size_t(line) * std::size_t(length + 1)];
        int* a = &after[std::size_t(line) * std::size_t(length + 1)];
        for (int i = 0; i < length; ++i)
            b[i + 1] = std::max(b[i], open(line, i) ? 1 + b[std::max(0, i - k)] : 0);
        for (int i = length - 1; i >= 0; --i)
            a[i] = std::max(a[i + 1], open(line, i) ? 1 + a[std::min(length, i + k + 1)] : 0);
        // A room holds one k, however many places it has on the line.
        for (int i = 0; i < length; ++i) {
            const int room = puzzle_.Room[std::size_t(cellAt(line, i))];
            if (open(line, i) && roomMark_[std::size_t(room)] != line) {
                roomMark_[std::size_t(room)] = line;
                ++roomsOnLine_[std::size_t(line)];
            }
        }
        capacity_[std::size_t(line)] = std::min(b[length], roomsOnLine_[std::size_t(line)]);
        total += capacity_[std::size_t(line)];
    }
    if (total < needed)
        return Fail({ConflictKind::TooFewPlaces, -1, k, columns});
    if (total > needed)
        return Found::Nothing;
    targets_.clear();
    for (int line = 0; line < lines; ++line) {
        const int* b = &before[std::size_t(line) * std::size_t(length + 1)];
        const int* a = &after[std::size_t(line) * std::size_t(length + 1)];
        for (int i = 0; i < length; ++i) {
            const int cell = cellAt(line, i);
            if (!open(line, i) || placed_[std::size_t(cell)] || Outside(cell))
                continue;
            const int with = std::min(1 + b[std::max(0, i - k)] + a[std::min(length, i + k + 1)],
                                      roomsOnLine_[std::size_t(line)]);
            if (with < capacity_[std::size_t(line)])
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
