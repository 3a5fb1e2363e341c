#pragma once

#include "platform/canvas.h"

#include <string>

namespace qv {

// Writes the raster as a PNG; the file is replaced only once the new one is
// complete. Throws std::runtime_error naming the path.
void SavePng(const TCanvas& canvas, const std::string& path);

}  // namespace qv
