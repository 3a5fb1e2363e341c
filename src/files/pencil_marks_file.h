#pragma once

#include "files/game_notes.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The file beside a saved game that keeps its notes.
std::string MarksFileName(std::string_view gamePath);

// Writes the notes beside the game just saved as gameText, or removes an
// older notes file when there is nothing to keep. Throws FileError.
void WriteMarksFile(const std::string& gamePath, std::string_view gameText, const GameNotes& notes);

// The notes kept beside the game read from gameLines: none when there is
// no marks file or it belongs to another game text. Throws FileError, or
// TextLineError<ConversionError> (PencilMarks) for lines that are no notes.
GameNotes ReadMarksFile(const std::string& gamePath, const std::vector<std::string>& gameLines);

}  // namespace qv
