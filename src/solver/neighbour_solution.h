#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/stepper.h"

#include <optional>

namespace qv {

// Another solution beside `solution` (one decided candidate per cell): two
// open cells of one room with their numbers exchanged, where the distance
// rule still holds for both. A layout with few givens nearly always has
// one; finding it this way takes a moment where search may take minutes.
std::optional<Candidates> SwappedSolution(const Puzzle& puzzle, const Candidates& solution);

// The first cell, in reading order, where `solution` (one decided
// candidate per cell) has no number, differs from its given or breaks the
// distance rule; failing that, the first cell of the first room that does
// not hold its numbers once each. -1 where it solves the puzzle, 0 for a
// solution of another size.
int FirstBreak(const Puzzle& puzzle, const Candidates& solution);
inline bool Solves(const Puzzle& puzzle, const Candidates& solution) { return FirstBreak(puzzle, solution) < 0; }

// A solution that keeps `near`, a solution of the board before a change,
// outside a square around `cell`: the square is solved again, grown until
// a solution is found, and given up before it covers the board or grows
// past 33 cells across. A stroke
// of a composer costs what it changes rather than what the board holds.
// Nothing too when the budget runs out.
std::optional<Candidates> RepairedSolution(const Puzzle& puzzle, const Candidates& near, int cell,
                                           const SolveBudget& budget);

}  // namespace qv
