#pragma once

#include "files/clock.h"
#include "files/game_state.h"
#include "model/board.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view RecordsFile = "RecQuorvantile.txt";

// Stands for a control character of a name in the records, so that a name
// with a line break (possible on this system) stays one line there.
inline constexpr char ControlStandIn = '_';

// The name as the records know it: control characters replaced.
std::string RecordKey(std::string_view name);

// Name (as RecordKey) left-aligned in 20, time right-aligned in 10, date
// right-aligned in 20; a longer name or number widens its field. Without a
// date the date field is left out.
std::string RecordLine(std::string_view name, std::int32_t seconds, std::string_view date);

// Names the puzzle after the path and looks up its best time.
void SetPuzzleName(GameState& state, std::string_view path);

// Finds the line of PuzzleName in MemoRecord, or inserts a placeholder with
// BestTime where it belongs; sets BestTime from a record and RecordIndex.
// A line of the name whose time is unreadable (not a number of seconds,
// negative, beyond 32 bits or out of place) gets a placeholder before it,
// then ConversionError is thrown; a place beyond the 16-bit RecordIndex
// throws RangeError and changes nothing.
void FindRecord(GameState& state);

// MemoRecord := the records file, or the file is created from MemoRecord.
void LoadRecords(GameState& state);

// Records ElapsedSeconds as the new best time with today's date and writes
// the answer file. The records file is read again under its lock and only
// the line of PuzzleName is put in place (an unreadable one stays, with the
// new line before it), so that what other windows stored since stays and
// every other line comes back byte for byte; RecordIndex is not relied on.
// A time that does not beat the one in the file is not stored, and
// BestTime becomes that one.
void StoreBestTime(const Board& board, GameState& state, const Clock& clock);

}  // namespace qv
