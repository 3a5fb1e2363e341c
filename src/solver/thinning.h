#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/random.h"
#include "solver/technique.h"

#include <vector>

namespace qv {

// Tests of whether the given in `cell` of a puzzle with exactly one
// solution can go while the solution stays what it is; each leaves the
// puzzle as it found it. The stricter the test, the easier the puzzle.

// Takes the givens of a puzzle that the deductions of `level` finish away
// in `order`, each while they still finish it. False when the budget ran
// out first, with the puzzle half thinned.
bool ThinWithin(Puzzle& puzzle, Grade level, const std::vector<int>& order, const SolveBudget& budget);

// No filling of a square around the cell puts another number there: quick,
// and blind to what lies beyond the square. False when the budget runs out.
bool StaysUniqueNearby(Puzzle& puzzle, int cell, int reach, const SolveBudget& budget);

// No solution of the whole board puts another number there, as the SAT
// solver shows within `conflicts` dead ends; when it cannot, the given
// stays. The count, unlike a time limit, keeps the outcome the same on
// every machine. False when the budget runs out.
bool StaysUniqueOnBoard(Puzzle& puzzle, int cell, int conflicts, const SolveBudget& budget);

// Replaces the givens of a numbered board, all of its numbers, by a set
// that keeps the solution unique: from none, one given is put back in every
// patch where another solution differs, until there is no other. False
// when the budget ran out first, with the puzzle half done.
bool GivensForUniqueness(Puzzle& puzzle, Random& random, const SolveBudget& budget);

}  // namespace qv
