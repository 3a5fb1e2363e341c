#pragma once

#include "files/file_errors.h"
#include "model/board.h"
#include "model/pencil_marks.h"

#include <optional>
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
// Nothing for a line that is no mark line.
std::optional<CellMarks> ReadMarkLine(std::string_view line);
// The error for line n (from 1) of a text that is no mark line, quoted as
// far as it is safe to show.
TextLineError<ConversionError> BadMarkLine(TextOf text, std::size_t n, std::string_view line);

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

// The lines of the notes file of the game saved as gameText.
std::vector<std::string> GameNotesLines(std::string_view gameText, const GameNotes& notes);
// The notes in the lines of a notes file: none when they belong to the
// game of another fingerprint. Throws TextLineError<ConversionError>
// (PencilMarks) for lines that are no notes.
GameNotes ReadGameNotes(const std::vector<std::string>& lines, std::string_view gameFingerprint);

// Writes the notes beside the game just saved as gameText, or removes an
// older notes file when there is nothing to keep. Throws FileError.
void WriteMarksFile(const std::string& gamePath, std::string_view gameText, const GameNotes& notes);

// The notes kept beside the game read from gameLines: none when there is
// no marks file or it belongs to another game text. Throws FileError, or
// ConversionError as ReadGameNotes does.
GameNotes ReadMarksFile(const std::string& gamePath, const std::vector<std::string>& gameLines);

}  // namespace qv
