#pragma once

#include "model/board.h"
#include "model/pencil_marks.h"
#include "platform/graphics_types.h"
#include "view/cell_highlights.h"
#include "view/my_image2.h"

#include <cstdint>
#include <string>

namespace qv {

// Board area, cell fill and the background of numbers.
inline constexpr TColor BoardColor = 0x00FFFFC0;
// Pencil marks, and the outlines of refused, wrong and hinted cells.
inline constexpr TColor MarkInk = 0x00707070;
inline constexpr TColor RefusalInk = 0x000080FF;
inline constexpr TColor WrongInk = 0x00FF00FF;
inline constexpr TColor HintInk = 0x0000A000;

// Draws a board on a surface whose world point (j - ColCount, i - RowCount)
// is node (i, j). Every operation leaves the pen black, which DrawCell's
// fill relies on to stop at the lines.
class BoardRenderer {
public:
    BoardRenderer(const Board& board, TMyImage2& surface) : board_(board), surface_(surface) {}

    // Background, empty board, thin grid and frame. RangeError for a board
    // side outside 1..127.
    void DrawFrame();
    // An edge node: erased with a white stroke, then drawn thin or thick.
    void DrawEdge(std::uint8_t i, std::uint8_t j);
    // A cell node: refilled from its centre, then its number, if any.
    void DrawCell(std::uint8_t i, std::uint8_t j);
    void DrawBoard();

    // While solving, empty cells show their pencil marks and cells may be
    // outlined; both are drawn by DrawCell.
    void SetPlayLayers(const PencilMarks* marks, const CellHighlights* highlights)
    {
        marks_ = marks;
        highlights_ = highlights;
    }

private:
    void WriteNumber(double x, double y, const std::string& text);
    void DrawMarks(NumberSet marks, int roomCells, double x, double y);
    void Outline(double x, double y, TColor colour);

    const Board& board_;
    TMyImage2& surface_;
    const PencilMarks* marks_ = nullptr;
    const CellHighlights* highlights_ = nullptr;
};

}  // namespace qv
