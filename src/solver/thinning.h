#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/random.h"
#include "solver/stepper.h"
#include "solver/technique.h"

#include <functional>
#include <memory>
#include <vector>

namespace qv {

class SatSearch;

// Ways of taking givens away from a puzzle with exactly one solution while
// the solution stays what it is. The stricter the test of a given, the
// easier the puzzle.

// Takes the givens of a puzzle that the deductions of `level` finish away
// in `order`, each while they still finish it. False when the budget ran
// out first, with the puzzle half thinned.
bool ThinWithin(Puzzle& puzzle, Grade level, const std::vector<int>& order, const SolveBudget& budget);

// Takes away, tile by tile and in `order` within each, every given that no
// filling of the square of `reach` cells around it, or of a somewhat larger
// window, puts another number in place of: quick, and blind to what lies
// beyond the window. False when the budget ran out first, with the puzzle
// half thinned.
bool ThinNearby(Puzzle& puzzle, const std::vector<int>& order, int reach, const SolveBudget& budget);

// Takes givens away one at a time from a puzzle with exactly one solution,
// each when no solution without it puts another number in its cell, as a
// SAT solver shows within a count of dead ends; where it cannot, the given
// stays. One solver serves every given, the others assumed, so that what it
// learns about the rules carries over. The count, unlike a time limit, keeps
// the outcome the same on every machine.
class BoardThinning {
public:
    BoardThinning(Puzzle& puzzle, const SolveBudget& budget);
    ~BoardThinning();

    // Whether the given in `cell` went; false for no given, and for every
    // cell once the budget runs out.
    bool TakeAway(int cell);

private:
    // Half the side of the square in which another solution is first looked for.
    static constexpr int LocalReach = 4;
    // Dead ends the SAT solver may meet in showing a given unneeded on the
    // whole board before the given is kept.
    static constexpr int Conflicts = 1000;

    void AssumeGivens();
    // Whether a solution without `number` in `cell` differs from the first only
    // within the square around it: with the rest of the board held to the
    // solution, the square is a small puzzle of its own.
    bool DiffersNearby(int cell, int number);

    Puzzle& puzzle_;
    SolveBudget budget_;    // the solver's, as long as it lives
    Candidates any_;        // every number of its room in each cell
    std::unique_ptr<SatSearch> search_;
    Candidates solution_;
    bool ready_ = false;    // the solution is known
    std::vector<int> assumed_;
    Candidates other_;
};

// Takes givens away in `order` as a BoardThinning does, one at a time,
// until `enough`, asked with the count so far each time a given goes, says
// so. The count of givens taken; the budget tells whether it ran out first.
int ThinOneByOne(Puzzle& puzzle, const std::vector<int>& order, const SolveBudget& budget,
                 const std::function<bool(int taken)>& enough);

// Replaces the givens of a numbered board, all of its numbers, by a set
// that keeps the solution unique: from none, one given is put back in every
// patch where another solution differs, until there is no other. False
// when the budget ran out first, with the puzzle half done.
bool GivensForUniqueness(Puzzle& puzzle, Random& random, const SolveBudget& budget);

}  // namespace qv
