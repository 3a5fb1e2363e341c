/*
 * Keeps one solver across calls with the same rooms, passing in each board's candidates and found
 * solutions per call, and builds a new one when the rooms change or the encoding was left
 * unfinished.
 */
#include "solver/kept_search.h"

#include "model/number_set.h"

#include <algorithm>

namespace qv {

SatAnswer KeptSearch::Find(const Puzzle& puzzle, const Candidates& settled, const std::vector<Candidates>& found,
                           const SolveBudget& budget, Candidates& solution)
{
    budget_ = budget;
    if (!search_ || !SameRooms(puzzle)) {
        // The old solver has to go first: it holds on to rooms_ and every_, which are overwritten
        // next.
        search_.reset();
        answered_ = false;
        rooms_ = puzzle;
        std::ranges::fill(rooms_.Givens, 0);
        every_.resize(std::size_t(puzzle.CellCount()));
        for (int cell = 0; cell < puzzle.CellCount(); ++cell)
            every_[std::size_t(cell)] = puzzle.AnyNumber(cell);
        search_ = std::make_unique<SatSearch>(rooms_, every_, budget_, SatScope{.Settled = false, .CutRooms = {}});
    }
    const SatAnswer answer = search_->FindWithin(settled, found, solution);
    answered_ = answered_ || answer != SatAnswer::Stopped;
    if (!search_->Encoded())
        search_.reset();
    return answer;
}

}  // namespace qv
