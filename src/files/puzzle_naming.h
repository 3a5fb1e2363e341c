#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view NewPuzzleStem = "Quorvantile";

// Indexed like SizePresets.
inline constexpr std::array<std::string_view, 4> SizeSuffixes{"", "G", "H", "S"};

// The name of a new, unsaved puzzle of size preset sizeIndex.
std::string NewPuzzleName(std::size_t sizeIndex);

// Saved games and answer files carry names that lead back to their puzzle.
std::string SavedGameFileName(std::string_view puzzleName);
std::string AnswerFileName(std::string_view puzzleName);

// The file name without its directories, cut at its first "_" and then at
// its first ".".
std::string PuzzleNameFromPath(std::string_view path);

}  // namespace qv
