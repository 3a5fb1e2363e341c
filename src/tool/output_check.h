#pragma once

#include <string>

namespace qv {

// Throws FileError naming the path when a file could not be saved there,
// before any long work whose result would then be lost.
void CheckWritable(const std::string& path);

}  // namespace qv
