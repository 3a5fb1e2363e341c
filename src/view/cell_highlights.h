#pragma once

#include "model/board.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qv {

// Outlines drawn over cells for a while: what forbade a refused move, the
// numbers a check found wrong, the cell of a hint and the cells its
// deduction rests on.
enum class CellHighlight : std::uint8_t { None, Refusal, Wrong, Hint, HintBasis };

class CellHighlights {
public:
    CellHighlight At(int row, int col) const { return marks_[Index(row, col)]; }
    void Set(int row, int col, CellHighlight highlight);
    // Clears every highlight and returns the cells that had one, to be drawn again.
    std::vector<CellPos> Clear();

private:
    static constexpr std::size_t Index(int row, int col)
    {
        return std::size_t(row) * (MaxBoardSide + 1) + std::size_t(col);
    }

    std::array<CellHighlight, (MaxBoardSide + 1) * (MaxBoardSide + 1)> marks_{};
    std::vector<CellPos> cells_;
};

}  // namespace qv
