#include "solver/hint.h"

#include "model/board.h"
#include "model/number_set.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

class Deducer {
public:
    Deducer(const Puzzle& puzzle, const std::vector<std::uint8_t>& numbers)
        : puzzle_(puzzle), numbers_(numbers), candidates_(std::size_t(puzzle.CellCount()))
    {
        for (const std::vector<int>& room : puzzle.Rooms) {
            NumberSet open = NumberSet::Range(unsigned(std::min<std::size_t>(room.size(), MaxNumber)));
            for (const int cell : room)
                open -= NumberSet::Of(numbers[std::size_t(cell)]);
            for (const int cell : room)
                if (numbers[std::size_t(cell)] == 0)
                    candidates_[std::size_t(cell)] = open;
        }
        for (int cell = 0; cell < puzzle.CellCount(); ++cell)
            if (const int k = numbers[std::size_t(cell)]; k > 0)
                puzzle.ForEachInReach(cell, k, [&](int other) { Remove(other, k); });
    }

    Hint Decided() const
    {
        for (std::size_t r = 0; r < puzzle_.Rooms.size(); ++r)
            for (int k = 1; k <= MaxNumber; ++k) {
                if (!Missing(r, k))
                    continue;
                const std::vector<int> places = Places(r, k);
                if (places.size() <= 1)
                    return At(places.empty() ? puzzle_.Rooms[r].front() : places.front(), k,
                              places.empty() ? HintReason::NoPlaceInRoom : HintReason::OnlyPlaceInRoom);
            }
        for (int cell = 0; cell < puzzle_.CellCount(); ++cell) {
            if (numbers_[std::size_t(cell)] != 0)
                continue;
            const std::uint16_t bits = candidates_[std::size_t(cell)].Bits();
            if (bits == 0)
                return At(cell, 0, HintReason::NoNumberForCell);
            if (std::has_single_bit(bits))
                return At(cell, std::countr_zero(bits), HintReason::OnlyNumberForCell);
        }
        return {};
    }

    // A cell in reach of every place left for k in a room cannot hold k.
    bool NarrowByCommonReach()
    {
        bool narrowed = false;
        for (std::size_t r = 0; r < puzzle_.Rooms.size(); ++r)
            for (int k = 1; k <= MaxNumber; ++k) {
                if (!Missing(r, k))
                    continue;
                const std::vector<int> places = Places(r, k);
                if (places.size() < 2)
                    continue;
                puzzle_.ForEachInReach(places.front(), k, [&](int other) {
                    const bool everywhere = std::all_of(places.begin(), places.end(), [&](int place) {
                        return place != other && puzzle_.InReach(place, other, k);
                    });
                    if (everywhere && candidates_[std::size_t(other)].Contains(unsigned(k))) {
                        Remove(other, k);
                        narrowed = true;
                    }
                });
            }
        return narrowed;
    }

private:
    void Remove(int cell, int k) { candidates_[std::size_t(cell)] -= NumberSet::Of(unsigned(k)); }

    bool Missing(std::size_t room, int k) const
    {
        const std::vector<int>& cells = puzzle_.Rooms[room];
        return std::size_t(k) <= cells.size() &&
               std::none_of(cells.begin(), cells.end(), [&](int cell) { return numbers_[std::size_t(cell)] == k; });
    }

    std::vector<int> Places(std::size_t room, int k) const
    {
        std::vector<int> places;
        for (const int cell : puzzle_.Rooms[room])
            if (numbers_[std::size_t(cell)] == 0 && candidates_[std::size_t(cell)].Contains(unsigned(k)))
                places.push_back(cell);
        return places;
    }

    Hint At(int cell, int k, HintReason reason) const
    {
        return {reason, cell / puzzle_.Cols + 1, cell % puzzle_.Cols + 1, k};
    }

    const Puzzle& puzzle_;
    const std::vector<std::uint8_t>& numbers_;
    std::vector<NumberSet> candidates_;
};

}  // namespace

Hint NextDeduction(const Puzzle& puzzle, const std::vector<std::uint8_t>& numbers, const SolveBudget& budget)
{
    Deducer deducer(puzzle, numbers);
    while (!budget.Spent()) {
        if (const Hint hint = deducer.Decided(); hint.Reason != HintReason::None)
            return hint;
        if (!deducer.NarrowByCommonReach())
            break;
    }
    return {};
}

}  // namespace qv
