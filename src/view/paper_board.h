#pragma once

#include "platform/vector_canvas.h"
#include "view/board_picture.h"

#include <cstdint>

namespace qv {

// Paper: black on white with no background, givens bold and other numbers
// in a lighter weight and grey. Screen: the window's colours.
enum class Palette : std::uint8_t { Paper, Screen };

// Draws the board with its frame's top-left corner at `at`, cells `cell`
// points wide, as lines and text: thin grid, thick room borders, a frame
// and the numbers. The frame's stroke reaches a little beyond the board.
void DrawPicture(VectorCanvas& canvas, const BoardPicture& picture, PagePoint at, double cell, Palette palette);

// How far the frame reaches beyond the board, in cells.
inline constexpr double FrameReach = 0.075;

// A page that holds the board alone with a margin of half a cell, as a
// rendered image has, and its drawing.
PageSize PicturePage(const BoardPicture& picture, double cell);
void DrawPicturePage(VectorCanvas& canvas, const BoardPicture& picture, double cell, Palette palette);

}  // namespace qv
