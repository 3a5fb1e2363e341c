#pragma once

#include "files/game_state.h"
#include "files/puzzle_reader.h"
#include "files/game_notes.h"
#include "model/board.h"
#include "model/pencil_marks.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A game kept for resuming after the program ends: the puzzle's name, the
// game's notes, and the puzzle with its play log and clock as a saved game
// holds them.
struct GameInProgress {
    std::string PuzzleName;
    GameNotes Notes;
    std::vector<std::string> GameLines;
    std::size_t LinesBeforeGame = 0;   // in the file read
};

// The text kept for a game in progress: the name, the game's notes as a
// saved game keeps them beside it, then the game's own text (lines ended
// by CR LF, as the puzzle writer ends them).
std::string GameInProgressText(std::string_view puzzleName, const GameNotes& notes, std::string_view gameText);
// That of the game on the board, built after every move: the game's text
// goes in as the writer makes it, not split into lines and joined again.
std::string CurrentGameText(const Board& board, const GameState& state, const GameNotes& notes);

// Reads this version's games in progress and the first one's; notes that
// belong to another game text are left out. Throws
// TextLineError<ConversionError> (GameInProgress) for a text that is no
// game in progress; the game lines themselves are read by ReadGameLines.
GameInProgress ReadGameInProgress(const std::vector<std::string>& lines);

// Reads the game lines as a saved game is read (ReadPuzzleText with its
// play log); an error names the line of the game in progress where it was
// found, as a TextLineError (GameInProgress) of the same kind.
PuzzleRead ReadGameLines(const GameInProgress& game);

}  // namespace qv
