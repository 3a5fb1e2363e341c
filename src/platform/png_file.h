#pragma once

#include "platform/canvas.h"

#include <string>

namespace qv {

// Writes the raster as a PNG, as safely as SaveFileContent does. Throws
// std::runtime_error (FileError for the file) naming the path.
void SavePng(const TCanvas& canvas, const std::string& path);

}  // namespace qv
