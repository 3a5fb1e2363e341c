#pragma once

#include <string>

namespace qv {

// Makes the folder and the folders above it that are missing. Throws
// FileError (MakeFolder) naming the first folder on the way that cannot be
// made, or that is something other than a folder, with the system's reason.
void MakeFolders(const std::string& path);

}  // namespace qv
