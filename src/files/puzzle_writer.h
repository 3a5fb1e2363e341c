#pragma once

#include "files/game_state.h"
#include "model/board.h"

#include <cstdint>
#include <string>

namespace qv {

// The board as puzzle text, every line ended by CR LF; with the play log,
// the moves of the MoveLog and the elapsed seconds follow the grid.
std::string PuzzleText(const Board& board, std::int32_t elapsedSeconds, bool withLog);

// Saves PuzzleText and clears UnsavedChanges; a failed save throws
// FileError and leaves the old file and UnsavedChanges as they were.
// Returns the text saved, which the notes beside a game are tied to.
std::string WritePuzzleFile(const Board& board, GameState& state, const std::string& path, bool withLog);

}  // namespace qv
