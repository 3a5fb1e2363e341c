#pragma once

#include "solver/technique.h"

#include <cstdint>
#include <vector>

namespace qv {

// Candidates taken from one cell: bit k for k.
struct Removal {
    int Cell = 0;
    std::uint16_t Numbers = 0;
};

// How a board of candidates breaks the rules.
enum class ConflictKind : std::uint8_t {
    None,
    EmptyCell,       // Cell has no number left
    NoPlaceInRoom,   // the room of Cell has no place left for Number
    TooFewPlaces,    // the rows or columns (Columns) cannot hold the Number copies needed
    RoomTooLarge,    // the room of Cell has more than 14 cells
};

struct Conflict {
    ConflictKind Kind = ConflictKind::None;
    int Cell = -1;
    int Number = 0;
    bool Columns = false;
};

// One deduction on the way to a solution. Cells are in reading order from 0.
struct Step {
    Technique Kind = Technique::Reach;
    int Cell = -1;                  // the cell decided or tried; -1 for none
    int Number = 0;                 // the number placed, tried or taken away
    std::uint16_t Numbers = 0;      // a subset's numbers, bit k for k
    std::vector<int> Uses;          // the cells whose candidates the deduction rests on
    std::vector<Removal> Removed;   // every candidate it takes away
    Conflict Why;                   // for a trial: how the number tried fails
    int Count = 0;                  // for counting: the copies needed
    bool Columns = false;           // for counting: along columns, else rows

    // A step that decides its cell rather than only taking candidates away.
    bool Places() const { return Kind == Technique::OnlyPlace || Kind == Technique::OnlyNumber; }
};

}  // namespace qv
