#pragma once

#include "model/board.h"
#include "solver/budget.h"
#include "solver/obstacles.h"
#include "solver/stepper.h"
#include "solver/puzzle.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

// Unknown: the budget ran out before the count was certain.
enum class Verdict : std::uint8_t { NoSolution, Unique, Several, Unknown };

// The numbers of a solved board, row by row.
struct SolutionGrid {
    int Rows = 0;
    int Cols = 0;
    std::vector<std::uint8_t> Numbers;

    // Rows and columns from 1, as on the board.
    int At(int row, int col) const { return Numbers[std::size_t((row - 1) * Cols + (col - 1))]; }
};

struct SolveResult {
    Verdict Outcome = Verdict::NoSolution;
    std::size_t Count = 0;                 // solutions found, at most the limit
    std::vector<SolutionGrid> Solutions;   // the first two found
    std::vector<Obstacle> Reasons;         // with NoSolution, the plain causes, if any
};

inline constexpr std::size_t DefaultSolutionLimit = 2;

// The deductions before the search, and trials as well where those leave
// this many cells open or more: there they spare the search more than they
// cost (a thinned 127 x 127, 8134 cells open, decided down to 1338: the
// verdict 164 ms -> 67 ms; a thinned 50 x 64, 1701 open down to 877, takes
// 22-25 ms either way). Below it they decide little and spare the search
// nothing that shows.
inline constexpr Technique VerdictHardest = Technique::Counting;
inline constexpr std::ptrdiff_t VerdictTrialsFrom = 1000;

// Solves the puzzle on an analysed board from its rooms and given numbers,
// counting solutions up to `limit`; the board is left as it is. Propagation
// decides what it can, a SAT solver the rest. Returns Unknown, with what was
// found so far, soon after the budget is spent; the caller's thread is never
// held much longer. Throws RangeError for a limit below 2, which could not
// tell one solution from several, and for a board whose rooms have not been
// analysed.
SolveResult Solve(const Board& board, std::size_t limit = DefaultSolutionLimit, const SolveBudget& budget = {});

// The same on a snapshot taken with PuzzleOf, for a worker thread while the
// board itself may change.
SolveResult Solve(const Puzzle& puzzle, std::size_t limit = DefaultSolutionLimit, const SolveBudget& budget = {});

class KeptSearch;

// The same, counting `known` first: distinct solutions of this very puzzle
// found before, which search then looks beyond; with `kept`, that search
// is the one kept from earlier boards of the same rooms.
SolveResult SolveKnowing(const Puzzle& puzzle, const std::vector<Candidates>& known, KeptSearch* kept,
                         std::size_t limit = DefaultSolutionLimit, const SolveBudget& budget = {});

}  // namespace qv
