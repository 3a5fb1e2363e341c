#include "solver/search.h"

#include <bit>
#include <cstdlib>
#include <utility>

namespace qv {

namespace {

constexpr std::size_t KeptSolutions = 2;

class Search {
public:
    Search(Propagator& propagator, int cols, SearchLimits limits)
        : propagator_(propagator), cols_(cols), limits_(limits)
    {
    }

    SearchResult Run(const Candidates& start)
    {
        levels_.assign(start.size() + 1, {});
        Explore(start, 0, 0);
        return std::move(result_);
    }

private:
    // The undecided cell with the fewest candidates, nearest to the last
    // choice among equals, or -1 when all are decided. Staying near keeps
    // the choices that a contradiction rests on the latest ones, so that
    // backtracking undoes them first instead of a far corner's.
    int BranchCell(const Candidates& candidates, int last) const
    {
        int best = -1;
        int fewest = 16;
        int nearest = 0;
        for (int cell = 0; cell < int(candidates.size()); ++cell) {
            const int count = std::popcount(candidates[cell]);
            if (count < 2 || count > fewest)
                continue;
            const int distance = Distance(cell, last);
            if (count < fewest || distance < nearest) {
                best = cell;
                fewest = count;
                nearest = distance;
            }
        }
        return best;
    }

    int Distance(int a, int b) const
    {
        return std::abs(a / cols_ - b / cols_) + std::abs(a % cols_ - b % cols_);
    }

    void Explore(const Candidates& here, std::size_t depth, int last)
    {
        const int cell = BranchCell(here, last);
        if (cell < 0) {
            if (result_.Solutions.size() < KeptSolutions)
                result_.Solutions.push_back(here);
            ++result_.Count;
            return;
        }
        Candidates& next = levels_[depth + 1];
        for (std::uint16_t options = here[cell]; options != 0 && result_.Count < limits_.Solutions; options &= options - 1) {
            if (choices_ == limits_.Choices) {
                result_.OutOfChoices = true;
                return;
            }
            ++choices_;
            next = here;
            if (propagator_.Place(next, cell, std::countr_zero(options)) && propagator_.Probe(next))
                Explore(next, depth + 1, cell);
        }
    }

    Propagator& propagator_;
    int cols_;
    SearchLimits limits_;
    std::size_t choices_ = 0;
    std::vector<Candidates> levels_;
    SearchResult result_;
};

}  // namespace

SearchResult CountSolutions(Propagator& propagator, const Candidates& start, SearchLimits limits)
{
    return Search(propagator, propagator.Cols(), limits).Run(start);
}

}  // namespace qv
