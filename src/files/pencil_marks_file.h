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
std::string GameFingerprint(std::string_view gameText);

// What a saved game keeps beside it, outside its own file: its pencil
// marks, and whether a check or a hint helped it.
struct GameNotes {
    std::vector<CellMarks> Marks;
    bool Assisted = false;
};

// Writes the notes beside the game just saved as gameText, or removes an
// older notes file when there is nothing to keep. Throws FileError.
void WriteMarksFile(const std::string& gamePath, std::string_view gameText, const GameNotes& notes);

// The notes kept beside the game read from gameLines: none when there is
// no marks file or it belongs to another game text. Throws FileError or
// ConversionError for a marks file that cannot be read.
GameNotes ReadMarksFile(const std::string& gamePath, const std::vector<std::string>& gameLines);

}  // namespace qv
