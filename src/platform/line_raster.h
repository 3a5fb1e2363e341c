#pragma once

#include "platform/graphics_types.h"
#include "platform/raster.h"

#include <cstdint>

namespace qv {

// A pen of width 1 sets the pixels of the straight path from `from` towards
// `to`, leaving out `to` itself, as the framework's LineTo does. A wider pen
// is a round nib of that diameter centred on every pixel of the path, `to`
// included.
void StrokeLine(const Raster& raster, TPoint from, TPoint to, int penWidth, std::uint32_t pixel);

}  // namespace qv
