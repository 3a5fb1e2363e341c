#pragma once

#include "solver/puzzle.h"
#include "solver/random.h"

namespace qv {

// Tests of whether the given in `cell` of a puzzle with exactly one
// solution can go while the solution stays what it is; each leaves the
// puzzle as it found it. The stricter the test, the easier the puzzle.

// The rest still decide every cell by the deductions of a hard puzzle.
bool StaysDecided(Puzzle& puzzle, int cell);

// No filling of a square around the cell puts another number there: quick,
// and blind to what lies beyond the square.
bool StaysUniqueNearby(Puzzle& puzzle, int cell, int reach);

// No solution of the whole board puts another number there, as the SAT
// solver shows within `conflicts` dead ends; when it cannot, the given
// stays. The count, unlike a time limit, keeps the outcome the same on
// every machine.
bool StaysUniqueOnBoard(Puzzle& puzzle, int cell, int conflicts);

// Replaces the givens of a numbered board, all of its numbers, by a set
// that keeps the solution unique: from none, one given is put back in every
// patch where another solution differs, until there is no other.
void GivensForUniqueness(Puzzle& puzzle, Random& random);

}  // namespace qv
