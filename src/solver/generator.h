#pragma once

#include "model/board.h"

#include <cstddef>
#include <cstdint>

namespace qv {

struct GeneratorOptions {
    int Rows = 10;
    int Cols = 10;
    std::uint32_t Seed = 1;
    int MaxRoomSize = 9;
    // Numbers that the search may try to prove a given unneeded, once the
    // givens that propagation alone shows unneeded are gone; 0 leaves a
    // puzzle that propagation decides without any search.
    std::size_t SearchBudget = 100;
};

// Sets `board` up as a puzzle with exactly one solution: a board numbered
// by the rules and cut into rooms of at most MaxRoomSize cells, from which
// given numbers are taken away in drawn order while the solution stays
// provably unique within the search budget. The same options give the same
// puzzle. Throws RangeError for a
// side outside 1..127 or a room size outside 1..14, and std::runtime_error
// when no numbered board is found (small room sizes leave no way to number
// a long row); the board is changed only on success.
void GeneratePuzzle(const GeneratorOptions& options, Board& board);

}  // namespace qv
