#pragma once

#include "files/game_state.h"
#include "files/game_window.h"
#include "model/board.h"

#include <string>
#include <vector>

namespace qv {

// Rebuilds the board from puzzle text lines and, with withLog, replays the
// play log that follows the grid. The whole text is checked first: a text
// that cannot be read throws RangeError or OverflowError naming its line and
// changes nothing. Moves that the rules refuse are skipped. Returns the
// number of moves in the play log that was read (0 without one); those the
// rules took are in the MoveLog.
std::size_t ReadPuzzleText(Board& board, GameState& state, GameWindow& window,
                           const std::vector<std::string>& memoMondai, bool withLog);

}  // namespace qv
