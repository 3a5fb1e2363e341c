#pragma once

#include "model/board.h"
#include "model/pencil_marks.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The marks of one cell: "<row> <col> <numbers>", the numbers as the
// hexadecimal digits 1..E in ascending order ("3 5 13A": 1, 3 and 10).
struct CellMarks {
    std::uint8_t Row = 0;
    std::uint8_t Col = 0;
    NumberSet Marks;
};

std::vector<CellMarks> MarksOf(const Board& board, const PencilMarks& marks);
std::string MarkLine(const CellMarks& cell);
// Throws ConversionError for a line that is not a mark line; lineNumber
// names it.
CellMarks ReadMarkLine(std::string_view line, std::size_t lineNumber);

// Marks go to empty cells of the board only; the others are left out, as
// a game read again may have filled them.
void PutMarks(const Board& board, PencilMarks& marks, const std::vector<CellMarks>& cells);

// The file beside a saved game that keeps its pencil marks.
std::string MarksFileName(std::string_view gamePath);

// Identifies the text of a saved game, so that marks are never laid on
// another game saved under the same name.
std::string GameFingerprint(const std::vector<std::string>& gameLines);

// Writes the marks beside the game just saved from gameLines, or removes
// an older marks file when there are none. Throws FileError.
void WriteMarksFile(const std::string& gamePath, const std::vector<std::string>& gameLines,
                    const std::vector<CellMarks>& cells);

// The marks kept beside the game read from gameLines: none when there is
// no marks file or it belongs to another game text. Throws FileError or
// ConversionError for a marks file that cannot be read.
std::vector<CellMarks> ReadMarksFile(const std::string& gamePath, const std::vector<std::string>& gameLines);

}  // namespace qv
