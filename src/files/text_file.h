#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The largest file that the readers take. The largest valid puzzle file, a
// 127 x 127 game with 65,535 moves, has 983,053 bytes: a 10-byte header,
// 255 grid lines of 257 bytes, a log header of at most 18 bytes and 65,535
// move lines of 14. Four times that leaves room for the blanks and extra
// lines that the reader skips.
inline constexpr std::size_t MaxPuzzleFileBytes = std::size_t(4) << 20;

// Splits at CR LF, LF or CR; CRs before an LF (CR CR LF from a file whose
// line ends were converted twice) end one line. A break at the very end
// starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

// The lines of a puzzle text from a file or the clipboard, read through a
// UTF-8 byte order mark at its start.
std::vector<std::string> PuzzleTextLines(std::string_view content);

// PuzzleTextLines of a puzzle, game or answer file. Only a regular file up
// to MaxPuzzleFileBytes is read. Throws FileError naming the path and
// saying why.
std::vector<std::string> LoadTextLines(const std::string& path);

// Each line followed by CR LF; saved with SaveFileContent.
std::string JoinLines(const std::vector<std::string>& lines);
void SaveTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace qv
