#pragma once

#include "model/board.h"
#include "solver/budget.h"
#include "solver/grade.h"
#include "solver/puzzle.h"

#include <cstdint>
#include <optional>

namespace qv {

// How far given numbers are thinned: Decided keeps enough for propagation
// alone to decide every cell; Unique keeps the givens that a look around
// each shows needed, in seconds even on the largest board; Minimal then takes
// away nearly every given that the solution stays unique without, so that
// propagation alone seldom finishes the puzzle, at about 12 s for 50 x 64.
// A target difficulty picks its own test.
enum class Thinning : std::uint8_t { Decided, Unique, Minimal };

struct GeneratorOptions {
    int Rows = 10;
    int Cols = 10;
    std::uint32_t Seed = 1;
    int MaxRoomSize = 9;
    Thinning Thin = Thinning::Unique;
};

// RangeError for a side outside 1..127, a room size outside 1..14, or a
// board that rooms so small can never number; with a level, also for a
// board on which no puzzle is that hard.
void CheckGeneratorOptions(const GeneratorOptions& options);
void CheckGeneratorOptions(const GeneratorOptions& options, Grade level);

// Sets `board` up as a puzzle with exactly one solution: a board numbered
// by the rules and cut into rooms of at most MaxRoomSize cells, from which
// given numbers are taken away in drawn order while the solution stays
// provably unique. The same options give the same puzzle. Throws RangeError
// as CheckGeneratorOptions does, and std::runtime_error when no numbered
// board is found; the board is changed only on success.
void GeneratePuzzle(const GeneratorOptions& options, Board& board);

// The same puzzle, or nothing when the budget ran out first.
std::optional<Puzzle> GeneratedPuzzle(const GeneratorOptions& options, const SolveBudget& budget);

// The same aimed at a grade, seeds tried one after another from
// options.Seed: below Expert, givens are taken from a fully numbered board
// while the deductions of the grade still finish it; Expert goes on from
// Hard with givens that only a search shows unneeded, until the deductions
// no longer finish the puzzle. Throws as GeneratePuzzle does, and std::runtime_error when no
// seed within a few dozen gives the grade. False, soon after, when the
// budget runs out. The board is changed only on success.
bool GeneratePuzzleAt(GeneratorOptions options, Grade level, Board& board, const SolveBudget& budget = {});

}  // namespace qv
