#include "solver/swap_repair.h"

#include "solver/random.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>
#include <vector>

namespace qv {

namespace {

// Swaps between looks at the budget.
constexpr int PollEvery = 1024;
// Out of a hundred swaps, how many are drawn at random instead of the best
// one, so that the search walks out of a corner where every swap is worse.
// Measured on empty and thinned layouts from 31 x 45 to 127 x 127: with 1 to
// 4 each was filled within 100000 swaps; with 5 or more some were not.
constexpr int WalkPercent = 3;
constexpr std::uint32_t Seed = 1;

// A cell holds one number, and a room its numbers once each, all along;
// what the search mends is the distance rule, and numbers outside a cell's
// candidates, each counted as a clash: the deductions showed no solution
// has them, and steering away from them fills tighter boards sooner.
class SwapSearch {
public:
    SwapSearch(const Puzzle& puzzle, const Candidates& settled)
        : puzzle_(puzzle), settled_(settled), number_(settled.size(), 0), near_(settled.size() * NearStride, 0),
          clashes_(settled.size(), 0), slot_(settled.size(), -1), random_(Seed)
    {
    }

    // Every cell given a number; false when the open cells of a room cannot
    // hold the numbers it lacks.
    bool NumberRooms()
    {
        for (int cell = 0; cell < std::ssize(settled_); ++cell)
            if (!Open(cell))
                Put(cell, std::countr_zero(settled_[std::size_t(cell)]));
        std::vector<int> cells;
        for (const std::vector<int>& room : puzzle_.Rooms) {
            cells.clear();
            std::ranges::copy_if(room, std::back_inserter(cells), [&](int cell) { return Open(cell); });
            if (!NumberRoom(cells))
                return false;
        }
        return true;
    }

    // Swaps until nothing clashes; false after `swaps` swaps or when the
    // budget runs out.
    bool Run(int swaps, const SolveBudget& budget)
    {
        for (int swap = 1; !clashing_.empty(); ++swap) {
            if (swap > swaps || (swap % PollEvery == 0 && budget.Spent()))
                return false;
            Repair(clashing_[std::size_t(random_.Below(int(clashing_.size())))]);
        }
        return true;
    }

    Candidates Solution() const { return CandidatesOf(number_); }

private:
    bool Open(int cell) const { return !std::has_single_bit(settled_[std::size_t(cell)]); }

    int Stray(int cell, int k) const { return (settled_[std::size_t(cell)] & Bit(k)) != 0 ? 0 : 1; }

    std::uint8_t& Near(int cell, int k) { return near_[std::size_t(cell) * NearStride + std::size_t(k)]; }
    int Near(int cell, int k) const { return near_[std::size_t(cell) * NearStride + std::size_t(k)]; }

    // The cells within reach of a k in `cell` that hold k, besides `holder`,
    // which holds k.
    int ClashesBesides(int cell, int k, int holder) const
    {
        return Near(cell, k) - (puzzle_.InReach(holder, cell, k) ? 1 : 0);
    }

    void Put(int cell, int k)
    {
        number_[std::size_t(cell)] = std::uint8_t(k);
        puzzle_.ForEachInReach(cell, k, [&](int other) {
            ++Near(other, k);
            if (number_[std::size_t(other)] == k)
                Count(other, +1);
        });
        Count(cell, Near(cell, k) + Stray(cell, k));
    }

    void Lift(int cell)
    {
        const int k = number_[std::size_t(cell)];
        number_[std::size_t(cell)] = 0;
        puzzle_.ForEachInReach(cell, k, [&](int other) {
            --Near(other, k);
            if (number_[std::size_t(other)] == k)
                Count(other, -1);
        });
        Count(cell, -clashes_[std::size_t(cell)]);
    }

    // Keeps clashing_ to the open cells with a clash.
    void Count(int cell, int change)
    {
        int& clashes = clashes_[std::size_t(cell)];
        const bool before = clashes > 0;
        clashes += change;
        if (before == (clashes > 0) || !Open(cell))
            return;
        if (clashes > 0) {
            slot_[std::size_t(cell)] = int(clashing_.size());
            clashing_.push_back(cell);
            return;
        }
        const int slot = slot_[std::size_t(cell)];
        clashing_[std::size_t(slot)] = clashing_.back();
        slot_[std::size_t(clashing_.back())] = slot;
        clashing_.pop_back();
        slot_[std::size_t(cell)] = -1;
    }

    // The swap of `cell` with another open cell of its room that leaves the
    // fewest clashes, ties drawn; now and then one drawn from all.
    void Repair(int cell)
    {
        const int p = number_[std::size_t(cell)];
        const bool walk = random_.Below(100) < WalkPercent;
        int best = -1;
        int fewest = std::numeric_limits<int>::max();
        int ties = 0;
        for (int other : puzzle_.Rooms[std::size_t(puzzle_.Room[std::size_t(cell)])]) {
            if (other == cell || !Open(other))
                continue;
            const int q = number_[std::size_t(other)];
            const int after = walk ? 0
                                   : ClashesBesides(cell, q, other) + Stray(cell, q) + ClashesBesides(other, p, cell) +
                                         Stray(other, p) - clashes_[std::size_t(other)];
            if (after < fewest) {
                best = other;
                fewest = after;
                ties = 1;
            } else if (after == fewest && random_.Below(++ties) == 0) {
                best = other;
            }
        }
        if (best < 0)
            return;
        const int q = number_[std::size_t(best)];
        Lift(cell);
        Lift(best);
        Put(cell, q);
        Put(best, p);
    }

    // Numbers the open `cells` of one room: each in turn, fewest candidates
    // first, takes the number it may hold that clashes least with the
    // numbers standing; where that leaves a cell without one, the numbers
    // are matched to the cells afresh.
    bool NumberRoom(std::vector<int>& cells)
    {
        if (cells.empty())
            return true;
        const std::vector<int>& room = puzzle_.Rooms[std::size_t(puzzle_.Room[std::size_t(cells.front())])];
        std::uint16_t free = puzzle_.AnyNumber(cells.front());
        for (int cell : room)
            if (!Open(cell))
                free &= std::uint16_t(~settled_[std::size_t(cell)]);
        std::ranges::sort(cells, {}, [&](int cell) { return std::popcount(settled_[std::size_t(cell)]); });
        std::vector<int> chosen(cells.size(), 0);
        std::uint16_t left = free;
        for (std::size_t n = 0; n < cells.size() && left != 0; ++n) {
            int fewest = std::numeric_limits<int>::max();
            for (auto options = std::uint16_t(settled_[std::size_t(cells[n])] & left); options != 0;
                 options &= std::uint16_t(options - 1)) {
                const int k = std::countr_zero(options);
                const int clashes = Near(cells[n], k);
                if (clashes <= fewest) {
                    fewest = clashes;
                    chosen[n] = k;
                }
            }
            left &= std::uint16_t(~Bit(chosen[n]));
        }
        if (std::ranges::count(chosen, 0) > 0 && !Match(cells, free, chosen))
            return false;
        for (std::size_t n = 0; n < cells.size(); ++n)
            Put(cells[n], chosen[n]);
        return true;
    }

    // Any numbering of `cells` with the `free` numbers within their
    // candidates, by augmenting paths.
    bool Match(const std::vector<int>& cells, std::uint16_t free, std::vector<int>& chosen) const
    {
        std::vector<int> holder(MaxNumber + 1, -1);   // by number: the index of its cell
        std::ranges::fill(chosen, 0);
        for (std::size_t n = 0; n < cells.size(); ++n) {
            std::uint16_t seen = 0;
            if (!Augment(cells, free, n, seen, holder, chosen))
                return false;
        }
        return true;
    }

    bool Augment(const std::vector<int>& cells, std::uint16_t free, std::size_t n, std::uint16_t& seen,
                 std::vector<int>& holder, std::vector<int>& chosen) const
    {
        for (auto options = std::uint16_t(settled_[std::size_t(cells[n])] & free); options != 0;
             options &= std::uint16_t(options - 1)) {
            const int k = std::countr_zero(options);
            if ((seen & Bit(k)) != 0)
                continue;
            seen |= Bit(k);
            const int held = holder[std::size_t(k)];
            if (held < 0 || Augment(cells, free, std::size_t(held), seen, holder, chosen)) {
                holder[std::size_t(k)] = int(n);
                chosen[n] = k;
                return true;
            }
        }
        return false;
    }

    const Puzzle& puzzle_;
    const Candidates& settled_;
    static constexpr std::size_t NearStride = MaxNumber + 1;

    std::vector<std::uint8_t> number_;   // by cell; 0 before it is numbered
    // By cell and k: the cells holding k that have it within their reach,
    // so that a swap is weighed without walking the reach of its numbers.
    std::vector<std::uint8_t> near_;
    std::vector<int> clashes_;           // by cell: equal numbers within its reach, and a stray number
    std::vector<int> clashing_;          // the open cells with a clash
    std::vector<int> slot_;              // by cell: its index in clashing_, -1 for none
    Random random_;
};

}  // namespace

std::optional<Candidates> RepairBySwaps(const Puzzle& puzzle, const Candidates& settled, int swaps,
                                        const SolveBudget& budget)
{
    SwapSearch search(puzzle, settled);
    if (!search.NumberRooms() || !search.Run(swaps, budget))
        return std::nullopt;
    return search.Solution();
}

}  // namespace qv
