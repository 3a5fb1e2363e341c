#pragma once

#include "solver/puzzle.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qv {

// How hard a puzzle with one solution is, by the plainest deductions that
// finish it: Easy needs only that a number leaves its room and its reach and
// that a number with one place left goes there; Medium also that a number
// leaves the cells that all its places in a room reach; Hard also trying
// either number of a two-way cell to see which one fails at once; Expert
// needs search beyond that.
enum class Grade : std::uint8_t { Easy, Medium, Hard, Expert };

inline constexpr std::array<std::string_view, 4> GradeNames{"easy", "medium", "hard", "expert"};

// Whether the deductions of `level` alone decide every cell (Expert: always).
bool FinishesWithin(const Puzzle& puzzle, Grade level);

// The grade of a puzzle known to have exactly one solution; for any other
// puzzle the answer means nothing.
Grade GradeOf(const Puzzle& puzzle);

}  // namespace qv
