/*
 * Keeps a mark for each cell and a list of marked cells, so that Clear need not scan the whole
 * board.
 */
#include "view/cell_highlights.h"

#include <utility>

namespace qv {

void CellHighlights::Set(int row, int col, CellHighlight highlight)
{
    // Changing one highlight to another does not list the cell again.
    if (At(row, col) == CellHighlight::None && highlight != CellHighlight::None)
        cells_.push_back({std::uint8_t(row), std::uint8_t(col)});
    marks_[Index(row, col)] = highlight;
}

std::vector<CellPos> CellHighlights::Clear()
{
    for (const CellPos cell : cells_)
        marks_[Index(cell.Row, cell.Col)] = CellHighlight::None;
    return std::exchange(cells_, {});
}

}  // namespace qv
