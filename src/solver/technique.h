#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qv {

// The deductions a solver of this puzzle makes, from the plainest to the
// hardest. The engine always takes the plainest one that applies.
enum class Technique : std::uint8_t {
    Reach,           // a decided number leaves its room and the cells within its reach
    OnlyPlace,       // the only place left for a number in its room
    OnlyNumber,      // the only number left for a cell
    LineReach,       // a number's places in a room lie in one line; the cells all of them reach lose it
    CommonReach,     // the same for places anywhere in the room
    CellSubset,      // two to four cells of a room hold only as many numbers: those leave the rest
    NumberSubset,    // two to four numbers of a room have only as many places: those cells lose the rest
    Counting,        // the rows or columns hold no more copies of a number than the rooms need
    Trial,           // a number with one other choice, in its cell or its room, fails under the plainer deductions
};

inline constexpr std::size_t TechniqueCount = 9;
inline constexpr Technique HardestTechnique = Technique::Trial;

// How hard a puzzle with one solution is: the level of the hardest
// deduction its solving needs; Expert needs search beyond every deduction.
enum class Grade : std::uint8_t { Easy, Medium, Hard, Expert };

inline constexpr std::array<std::string_view, 4> GradeNames{"easy", "medium", "hard", "expert"};

// The sentence templates name their parts in braces: {cell} the cell decided
// or tried, {k} the number, {cells} the cells the deduction looks at,
// {targets} the cells it changes, {numbers} a set of numbers, {count} a
// count, {lines} rows or columns, {conflict} why a trial fails.
struct TechniqueInfo {
    Technique Id;
    std::string_view Key;   // one word for tab-separated output
    std::string_view EnglishName;
    std::string_view JapaneseName;
    std::string_view EnglishTemplate;
    std::string_view JapaneseTemplate;
    Grade Level;
};

const std::array<TechniqueInfo, TechniqueCount>& Techniques();
const TechniqueInfo& InfoOf(Technique technique);

// The hardest technique of a level; Expert has them all.
Technique HardestOf(Grade level);

}  // namespace qv
