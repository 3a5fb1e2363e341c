#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// 1000 hours: the best time of a puzzle without a record.
inline constexpr std::int32_t NoRecordTime = 3600000;

// What a game keeps besides the board that puzzle files, naming and
// records read and write; the values are those at program start.
struct GameState {
    bool UnsavedChanges = false;
    std::int32_t ElapsedBase = 0;
    std::int32_t ElapsedSeconds = 0;
    // 0 until the first puzzle is named, so that no solve counts before.
    std::int32_t BestTime = 0;
    std::string PuzzleName;
    std::uint16_t RecordIndex = 0;
    std::string RecordsFileName;
    std::vector<std::string> MemoRecord{"MemoRecord"};

    bool operator==(const GameState&) const = default;
};

}  // namespace qv
