#pragma once

#include "model/board.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct LoggedMove {
    std::uint8_t Row = 0;
    std::uint8_t Col = 0;
    std::uint8_t Number = 0;

    bool operator==(const LoggedMove&) const = default;
};

// The play log after the grid: the clock when the game was saved and the
// moves in the order they were made.
struct PlayLog {
    std::int32_t Seconds = 0;
    std::vector<LoggedMove> Moves;
};

// A puzzle text as read: its size, its grid lines as they stand (checked,
// 2 * Rows + 1 of them) and, when asked for and present, its play log.
struct PuzzleRead {
    int Rows = 0;
    int Cols = 0;
    std::vector<std::string> Grid;
    std::optional<PlayLog> Log;
};

// Reads puzzle text lines and, with withLog, the play log that follows the
// grid. A text that cannot be read throws RangeError or OverflowError
// naming its line.
PuzzleRead ReadPuzzleText(const std::vector<std::string>& lines, bool withLog);

// Rebuilds the board from the grid: edges, givens, rooms, no player's
// numbers. CurrentNumber becomes the last given in reading order.
void LayPuzzle(Board& board, const PuzzleRead& puzzle);

// Places the logged moves under the rules of the board's mode, skipping
// those the rules refuse; CurrentNumber follows each move's number.
void ReplayMoves(Board& board, const PlayLog& log);

}  // namespace qv
