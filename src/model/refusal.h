#pragma once

#include "model/board.h"

#include <array>
#include <cstdint>

namespace qv {

enum class RefusalReason : std::uint8_t {
    None,            // the move would be taken
    GivenCell,       // the cell holds a given number
    RoomHolds,       // the room holds the number already
    RoomTooSmall,    // the number is larger than the room
    TooClose,        // an equal number stands too close in the row or column
    AlreadyEmpty,    // emptying a cell that is empty
    LogFull,         // the history cannot take another move
};

// Why a move is refused and which cells forbid it.
struct Refusal {
    static constexpr std::size_t MaxCells = 8;

    RefusalReason Reason = RefusalReason::None;
    std::array<CellPos, MaxCells> Cells{};
    std::uint8_t CellCount = 0;

    // Cells beyond MaxCells are left out; the first ones tell enough.
    void Add(int row, int col);
};

// Why PlaceNumber(row, col, k) would be refused while solving, with the
// rules tested in its order; Reason None when it would be taken.
Refusal WhyRefused(const Board& board, int row, int col, int k);

}  // namespace qv
