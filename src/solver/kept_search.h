#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/sat_search.h"
#include "solver/stepper.h"

#include <memory>
#include <vector>

namespace qv {

// A SAT solver kept from one board to the next while the rooms stay, so
// that what it learns proving one board serves the next: the rules are
// encoded once over every candidate of the rooms, and each board's
// deductions and the solutions already found hold for one call only.
class KeptSearch {
public:
    KeptSearch() = default;
    // The solver holds on to the rooms, candidates and budget here.
    KeptSearch(const KeptSearch&) = delete;
    KeptSearch& operator=(const KeptSearch&) = delete;

    // Another solution than `found` under `settled`, the candidates the
    // deductions left on `puzzle`. Encodes the rooms first when they are
    // not the last ones; a budget spent meanwhile answers Stopped, and the
    // next call encodes again.
    SatAnswer Find(const Puzzle& puzzle, const Candidates& settled, const std::vector<Candidates>& found,
                   const SolveBudget& budget, Candidates& solution);

    // Whether a call on these rooms has answered: a solver that has not
    // searched the rooms through once takes many times as long as a new
    // one made for the board alone.
    bool Ready(const Puzzle& puzzle) const { return search_ && answered_ && SameRooms(puzzle); }

private:
    bool SameRooms(const Puzzle& puzzle) const
    {
        return rooms_.Rows == puzzle.Rows && rooms_.Cols == puzzle.Cols && rooms_.Room == puzzle.Room;
    }

    Puzzle rooms_;
    Candidates every_;     // each cell open to every number of its room
    SolveBudget budget_;   // the call's, polled by the solver
    std::unique_ptr<SatSearch> search_;
    bool answered_ = false;
};

}  // namespace qv
