#include "solver/thinning.h"

#include "model/number_set.h"
#include "solver/propagator.h"
#include "solver/sat_search.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace qv {

namespace {

// Half the side of the square around a given that proves it unneeded:
// wide enough to reach past most numbers that pin it, small enough to solve
// in a millisecond.
constexpr int WindowReach = 5;

}  // namespace

// The given in `cell` can go when the rest still decide every cell by
// propagation and probing around it.
bool StaysDecided(Puzzle& puzzle, int cell)
{
    const std::uint8_t number = std::exchange(puzzle.Givens[cell], 0);
    Propagator propagator(puzzle);
    Candidates candidates;
    const bool decided = propagator.Start(candidates) &&
                         propagator.Probe(candidates, puzzle.Rooms[puzzle.Room[cell]]) &&
                         std::ranges::all_of(candidates, [](std::uint16_t options) { return std::has_single_bit(options); });
    puzzle.Givens[cell] = number;
    return decided;
}

// The given in `cell` can go when no filling of the square around it, under
// the rules that the square holds whole, puts another number there. Dropping
// the rules that reach outside only lets more fillings in, so none there
// means none on the whole board: the puzzle was unique with the given, and
// any other solution without it would differ in this very cell.
bool StaysUniqueNearby(Puzzle& puzzle, int cell)
{
    const int row = cell / puzzle.Cols;
    const int col = cell % puzzle.Cols;
    const int top = std::max(0, row - WindowReach);
    const int left = std::max(0, col - WindowReach);
    Puzzle window;
    window.Rows = std::min(puzzle.Rows, row + WindowReach + 1) - top;
    window.Cols = std::min(puzzle.Cols, col + WindowReach + 1) - left;
    window.Room.resize(window.CellCount());
    window.Givens.resize(window.CellCount());
    std::vector<int> roomIn(puzzle.Rooms.size(), -1);
    Candidates candidates(window.CellCount());
    for (int inner = 0; inner < window.CellCount(); ++inner) {
        const int outer = (top + inner / window.Cols) * puzzle.Cols + left + inner % window.Cols;
        const int room = puzzle.Room[outer];
        if (roomIn[room] < 0) {
            roomIn[room] = int(window.Rooms.size());
            window.Rooms.emplace_back();
        }
        window.Room[inner] = roomIn[room];
        window.Rooms[roomIn[room]].push_back(inner);
        const int k = puzzle.Givens[outer];
        candidates[inner] = k != 0 && outer != cell ? NumberSet::Of(unsigned(k)).Bits()
                                                     : NumberSet::Range(unsigned(puzzle.Rooms[room].size())).Bits();
        if (outer == cell)
            candidates[inner] &= std::uint16_t(~NumberSet::Of(unsigned(k)).Bits());
    }
    SatScope scope{.Settled = false, .CutRooms = std::vector<bool>(window.Rooms.size())};
    for (std::size_t room = 0; room < puzzle.Rooms.size(); ++room)
        if (roomIn[room] >= 0)
            scope.CutRooms[roomIn[room]] = window.Rooms[roomIn[room]].size() < puzzle.Rooms[room].size();
    const SolveBudget unlimited;
    SatSearch search(window, candidates, unlimited, scope);
    Candidates other;
    return search.Find(other) == SatAnswer::Exhausted;
}

// Givens are added, none at first, until the solution is the only one:
// each other solution found puts back one given in every patch where it
// differs. The solver tries the solution's numbers first, so the other
// solutions it finds differ in small patches, and it keeps what it learnt
// from one call to the next.
void GivensForUniqueness(Puzzle& puzzle, Random& random)
{
    Candidates open(puzzle.CellCount());
    Candidates solution(puzzle.CellCount());
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        open[cell] = NumberSet::Range(unsigned(puzzle.Rooms[puzzle.Room[cell]].size())).Bits();
        solution[cell] = NumberSet::Of(std::exchange(puzzle.Givens[cell], 0)).Bits();
    }
    const SolveBudget unlimited;
    SatSearch search(puzzle, open, unlimited, {.Settled = false, .CutRooms = {}});
    search.Prefer(solution);
    search.Block(solution);
    Candidates other;
    std::vector<int> patch;
    std::vector<char> seen(puzzle.CellCount());
    while (search.Find(other) == SatAnswer::Found) {
        std::ranges::fill(seen, 0);
        for (int first = 0; first < puzzle.CellCount(); ++first) {
            if (seen[first] || other[first] == solution[first])
                continue;
            patch.assign(1, first);
            seen[first] = 1;
            for (std::size_t n = 0; n < patch.size(); ++n)
                puzzle.ForEachInReach(patch[n], 1, [&](int next) {
                    if (!seen[next] && other[next] != solution[next]) {
                        seen[next] = 1;
                        patch.push_back(next);
                    }
                });
            const int cell = patch[std::size_t(random.Below(int(patch.size())))];
            puzzle.Givens[cell] = std::uint8_t(std::countr_zero(solution[cell]));
            search.Require(cell, puzzle.Givens[cell]);
        }
    }
}

// The given in `cell` can go when no solution without it puts another
// number there: propagation rules most of them out, a SAT solver the rest.
bool StaysUniqueOnBoard(Puzzle& puzzle, int cell)
{
    const std::uint8_t number = std::exchange(puzzle.Givens[cell], 0);
    Propagator propagator(puzzle);
    Candidates candidates;
    bool unique = !propagator.Start(candidates) || !propagator.Exclude(candidates, cell, number);
    if (!unique) {
        const SolveBudget unlimited;
        SatSearch search(puzzle, candidates, unlimited);
        Candidates other;
        unique = search.Find(other) == SatAnswer::Exhausted;
    }
    puzzle.Givens[cell] = number;
    return unique;
}

}  // namespace qv
