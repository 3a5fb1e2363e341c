#pragma once

#include "model/board.h"
#include "platform/graphics_types.h"
#include "view/my_image2.h"

#include <cstdint>
#include <string>

namespace qv {

// Board area, cell fill and the background of numbers.
inline constexpr TColor BoardColor = 0x00FFFFC0;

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

private:
    void WriteNumber(double x, double y, const std::string& text);

    const Board& board_;
    TMyImage2& surface_;
};

}  // namespace qv
