#pragma once

#include "model/errors.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace qv {

// A result that must fit a 32-bit pixel value.
inline std::int32_t CheckedInt32(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw OverflowError(std::to_string(value) + " does not fit 32 bits");
    return std::int32_t(value);
}

// To the nearest integer, exact halves to the even neighbour (the default
// rounding mode, which the program never changes).
inline std::int32_t RoundToInt32(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        throw OverflowError(std::to_string(value) + " does not round into 32 bits");
    return std::int32_t(rounded);
}

}  // namespace qv
