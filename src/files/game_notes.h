#pragma once

#include "files/file_errors.h"
#include "model/board.h"
#include "model/pencil_marks.h"

#include <cstddef>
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

// Identifies the text of a saved game, so that notes are never laid on
// another game saved under the same name.
std::string GameFingerprint(std::string_view gameText);

// What a game keeps besides its moves and clock: its pencil marks, and
// whether a check or a hint helped it.
struct GameNotes {
    std::vector<CellMarks> Marks;
    bool Helped = false;
};

// The notes of the game whose text is gameText, as the file beside a saved
// game and a game in progress both hold them: a header, "game" and the
// game's fingerprint, "helped" when an aid helped, then a line per cell
// with marks.
std::vector<std::string> GameNotesLines(std::string_view gameText, const GameNotes& notes);

struct NotesRead {
    std::string Fingerprint;   // of the game the notes belong to
    GameNotes Notes;
    std::size_t End = 0;       // the index of the first line after them

    // The notes when they belong to the game of these lines (ended as the
    // writer ends them); none otherwise.
    GameNotes For(const std::vector<std::string>& gameLines) const;
};

// Reads the notes that begin at line first and run to the end of lines or
// up to a line equal to stop. Older games in progress hold them without
// header and fingerprint (withHeader false), with "assisted 0|1" for
// "helped" and a "marks <count>" line before the marks. Throws
// TextLineError<ConversionError> of text for lines that are no notes.
NotesRead ReadNotes(const std::vector<std::string>& lines, std::size_t first, TextOf text, bool withHeader,
                    std::string_view stop = {});

}  // namespace qv
