#pragma once

#include <cstdint>
#include <limits>

namespace qv {

// Out of line: the checks below run for every point drawn.
[[noreturn]] void ThrowNotInt32(std::int64_t value);
[[noreturn]] void ThrowNotInt32(double value);

// A result that must fit a 32-bit pixel value.
inline std::int32_t CheckedInt32(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        ThrowNotInt32(value);
    return std::int32_t(value);
}

// To the nearest integer, exact halves to the even neighbour. Adding and
// taking away 1.5 * 2^52 rounds in the default mode (nearest, ties to even,
// which the program never changes) without a library call.
inline std::int32_t RoundToInt32(double value)
{
    constexpr double Shift = 6755399441055744.0;
    constexpr double Max = std::numeric_limits<std::int32_t>::max();
    constexpr double Min = std::numeric_limits<std::int32_t>::min();
    const double rounded = (value + Shift) - Shift;
    if (!(value > Min - 1 && value < Max + 1) || rounded < Min || rounded > Max)
        ThrowNotInt32(value);
    return std::int32_t(rounded);
}

}  // namespace qv
