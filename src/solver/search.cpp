#include "solver/search.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <numeric>
#include <utility>

namespace qv {

namespace {

constexpr std::size_t KeptSolutions = 2;
constexpr int ProbeDistance = 6;

// The ways to finish one part of the board, up to the limit, and the first
// two of them as whole boards.
struct Ways {
    std::size_t Count = 0;
    std::vector<Candidates> Solutions;
};

Candidates Overlay(Candidates board, const Candidates& part, const std::vector<int>& cells)
{
    for (int cell : cells)
        board[cell] = part[cell];
    return board;
}

// Once propagation has settled, undecided cells that share no rule, neither
// a room nor a number within reach, are solved apart: a part without a
// solution then fails at once, instead of once for every way of the rest.
class Search {
public:
    Search(Propagator& propagator, SearchLimits limits)
        : puzzle_(propagator.Layout()), propagator_(propagator), limits_(limits), mark_(puzzle_.CellCount(), 0)
    {
    }

    SearchResult Run(Candidates start)
    {
        std::vector<int> cells(start.size());
        std::iota(cells.begin(), cells.end(), 0);
        SearchResult result;
        if (propagator_.Probe(start, cells)) {
            Ways ways = SolveParts(start, cells);
            result.Count = ways.Count;
            result.Solutions = std::move(ways.Solutions);
        }
        result.OutOfChoices = outOfChoices_;
        return result;
    }

private:
    Ways SolveParts(const Candidates& board, const std::vector<int>& cells)
    {
        Ways all{1, {board}};
        for (const std::vector<int>& part : Split(board, cells)) {
            const Ways ways = SolvePart(board, part);
            if (ways.Count == 0 || outOfChoices_)
                return {};
            all = Combine(all, ways, part);
        }
        return all;
    }

    Ways SolvePart(const Candidates& board, const std::vector<int>& part)
    {
        const int cell = BranchCell(board, part);
        std::vector<int> nearby;
        std::ranges::copy_if(part, std::back_inserter(nearby),
                             [&](int other) { return puzzle_.Distance(cell, other) <= ProbeDistance; });
        Ways ways;
        for (std::uint16_t options = board[cell]; options != 0 && ways.Count < limits_.Solutions;
             options &= options - 1) {
            if (choices_ == limits_.Choices) {
                outOfChoices_ = true;
                break;
            }
            ++choices_;
            Candidates next = board;
            if (!propagator_.Place(next, cell, std::countr_zero(options)) || !propagator_.Probe(next, nearby))
                continue;
            Ways branch = SolveParts(next, part);
            ways.Count =
                branch.Count > limits_.Solutions - ways.Count ? limits_.Solutions : ways.Count + branch.Count;
            for (Candidates& solution : branch.Solutions)
                if (ways.Solutions.size() < KeptSolutions)
                    ways.Solutions.push_back(std::move(solution));
        }
        return ways;
    }

    // Every way of the parts so far with every way of `part`.
    Ways Combine(const Ways& all, const Ways& ways, const std::vector<int>& part) const
    {
        Ways both;
        both.Count = ways.Count > limits_.Solutions / all.Count ? limits_.Solutions : all.Count * ways.Count;
        both.Solutions.push_back(Overlay(all.Solutions[0], ways.Solutions[0], part));
        if (all.Solutions.size() > 1)
            both.Solutions.push_back(Overlay(all.Solutions[1], ways.Solutions[0], part));
        else if (ways.Solutions.size() > 1)
            both.Solutions.push_back(Overlay(all.Solutions[0], ways.Solutions[1], part));
        return both;
    }

    // The undecided cells among `cells`, grouped into parts that share no rule.
    std::vector<std::vector<int>> Split(const Candidates& board, const std::vector<int>& cells)
    {
        ++epoch_;
        std::vector<std::vector<int>> parts;
        for (int first : cells) {
            if (mark_[first] == epoch_ || std::has_single_bit(board[first]))
                continue;
            std::vector<int>& part = parts.emplace_back(1, first);
            mark_[first] = epoch_;
            for (std::size_t n = 0; n < part.size(); ++n)
                ForEachLinked(board, part[n], [&](int next) {
                    if (mark_[next] != epoch_) {
                        mark_[next] = epoch_;
                        part.push_back(next);
                    }
                });
        }
        return parts;
    }

    // Calls f for the undecided cells that share a rule with `cell`.
    template <typename F>
    void ForEachLinked(const Candidates& board, int cell, F f) const
    {
        const auto undecided = [&](int other) { return board[other] != 0 && !std::has_single_bit(board[other]); };
        for (int other : puzzle_.Rooms[puzzle_.Room[cell]])
            if (other != cell && undecided(other))
                f(other);
        const std::uint16_t options = board[cell];
        puzzle_.ForEachInReach(cell, std::bit_width(options) - 1, [&](int other) {
            const auto farEnough = std::uint16_t(~((1u << puzzle_.Distance(cell, other)) - 1));
            if (undecided(other) && (options & board[other] & farEnough) != 0)
                f(other);
        });
    }

    // The cell of `part` with the fewest candidates.
    static int BranchCell(const Candidates& board, const std::vector<int>& part)
    {
        int best = part.front();
        for (int cell : part)
            if (std::popcount(board[cell]) < std::popcount(board[best]))
                best = cell;
        return best;
    }

    const Puzzle& puzzle_;
    Propagator& propagator_;
    SearchLimits limits_;
    std::size_t choices_ = 0;
    bool outOfChoices_ = false;
    std::vector<std::size_t> mark_;
    std::size_t epoch_ = 0;
};

}  // namespace

SearchResult CountSolutions(Propagator& propagator, const Candidates& start, SearchLimits limits)
{
    return Search(propagator, limits).Run(start);
}

}  // namespace qv
