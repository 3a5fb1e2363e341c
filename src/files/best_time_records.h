#pragma once

#include "files/clock.h"
#include "files/game_state.h"
#include "files/game_window.h"
#include "model/board.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view RecordsFile = "RecQuorvantile.txt";

// Name left-aligned in 20, time right-aligned in 10, date right-aligned in
// 20; a longer name or number widens its field. Without a date the date
// field is left out.
std::string RecordLine(std::string_view name, std::int32_t seconds, std::string_view date);

// Names the puzzle after the path, looks up its best time and sets the
// window title.
void SetPuzzleName(GameState& state, GameWindow& window, std::string_view path);

// Finds the line of PuzzleName in MemoRecord, or inserts a placeholder with
// BestTime where it belongs; sets BestTime from a record and RecordIndex.
// Throws ConversionError for a matching line without a readable time.
void FindRecord(GameState& state);

// MemoRecord := the records file, or the file is created from MemoRecord.
void LoadRecords(GameState& state);

// Records ElapsedSeconds as the new best time with today's date, saves the
// records and writes the answer file. Records never loaded in this run are
// loaded first, and a time that does not beat their record is not stored.
void StoreBestTime(const Board& board, GameState& state, const Clock& clock);

}  // namespace qv
