#pragma once

#include "files/game_state.h"
#include "files/puzzle_reader.h"
#include "files/pencil_marks_file.h"
#include "model/board.h"
#include "model/pencil_marks.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A game kept for resuming after the program ends: the puzzle with its
// play log and clock as a saved game holds them, the puzzle's name, the
// pencil marks, and whether a check or a hint helped.
struct GameInProgress {
    std::string PuzzleName;
    bool Assisted = false;
    std::vector<CellMarks> Marks;
    std::vector<std::string> GameLines;
    std::size_t LinesBeforeGame = 0;   // in the file read
};

// The text kept for a game in progress: its notes, then the game's own text
// (lines ended by CR LF, as the puzzle writer ends them).
std::string GameInProgressText(std::string_view puzzleName, bool assisted, const std::vector<CellMarks>& marks,
                               std::string_view gameText);
// That of the game on the board, built after every move: the game's text
// goes in as the writer makes it, not split into lines and joined again.
std::string CurrentGameText(const Board& board, const PencilMarks& marks, const GameState& state, bool assisted);

// Throws TextLineError<ConversionError> (GameInProgress) for a text that
// is no game in progress; the game lines themselves are read by
// ReadGameLines.
GameInProgress ReadGameInProgress(const std::vector<std::string>& lines);

// Reads the game lines as a saved game is read (ReadPuzzleText with its
// play log); an error names the line of the game in progress where it was
// found, as a TextLineError (GameInProgress) of the same kind.
PuzzleRead ReadGameLines(const GameInProgress& game);

}  // namespace qv
