#pragma once

#include "model/board.h"
#include "model/number_set.h"

#include <array>

namespace qv {

// The numbers a player notes in an empty cell, 1..14, one set per cell.
class PencilMarks {
public:
    NumberSet At(int row, int col) const { return marks_[Index(row, col)]; }
    void Set(int row, int col, NumberSet marks) { marks_[Index(row, col)] = marks; }
    void Clear() { marks_.fill(NumberSet()); }
    bool Empty() const;

private:
    static constexpr std::size_t Index(int row, int col)
    {
        return std::size_t(row) * (MaxBoardSide + 1) + std::size_t(col);
    }

    std::array<NumberSet, (MaxBoardSide + 1) * (MaxBoardSide + 1)> marks_{};
};

// The marks a cell may hold: 1..14.
inline constexpr NumberSet MarkableNumbers = NumberSet::Range(MaxNumber);

}  // namespace qv
