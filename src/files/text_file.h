#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Splits at CR LF, LF or CR; a break at the very end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

// Throws FileError naming the path.
std::vector<std::string> LoadTextLines(const std::string& path);

// Replaces the file only once the new content is completely written, so a
// failed save leaves the old file as it was. Throws FileError naming the path.
void SaveTextFile(const std::string& path, std::string_view content);

// Each line followed by CR LF.
void SaveTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace qv
