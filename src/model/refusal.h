#pragma once

#include "model/board.h"

#include <array>
#include <cstdint>

namespace qv {

// One reason for refusing a move; a refusal holds every reason that applies.
enum class RefusalReason : std::uint8_t {
    GivenCell = 1 << 0,          // the cell holds a given number
    RoomHolds = 1 << 1,          // the room holds the number already
    RoomTooSmall = 1 << 2,       // the number is larger than the room
    TooCloseInColumn = 1 << 3,   // an equal number stands too close above or below
    TooCloseInRow = 1 << 4,      // an equal number stands too close left or right
    AlreadyEmpty = 1 << 5,       // emptying a cell that is empty
    LogFull = 1 << 6,            // the history cannot take another move
};

// Why a move is refused and which cells forbid it.
struct Refusal {
    static constexpr std::size_t MaxCells = 8;

    std::uint8_t Reasons = 0;   // RefusalReason bits; none when the move would be taken
    std::array<CellPos, MaxCells> Cells{};
    std::uint8_t CellCount = 0;

    bool Refused() const { return Reasons != 0; }
    bool Has(RefusalReason reason) const { return (Reasons & std::uint8_t(reason)) != 0; }
    void Add(RefusalReason reason) { Reasons = std::uint8_t(Reasons | std::uint8_t(reason)); }
    // A cell forbidding for two reasons is kept once; cells beyond MaxCells
    // are left out, the first ones tell enough.
    void Add(int row, int col);
};

// Why PlaceNumber(row, col, k) would be refused while solving. A given
// cell, a full log and emptying an empty cell are reasons alone; the room
// and the distance in the column and the row are each tested, so that
// every rule the number breaks is named, with the cells that forbid it.
Refusal WhyRefused(const Board& board, int row, int col, int k);

}  // namespace qv
