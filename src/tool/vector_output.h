#pragma once

#include "platform/vector_canvas.h"
#include "tool/command_line.h"
#include "view/paper_board.h"

#include <optional>
#include <string>

namespace qv {

// The vector format that the file's ending names (.svg or .pdf, in any
// case); none for anything else.
std::optional<VectorFormat> VectorFormatOf(const std::string& path);

// --colours paper or screen, paper when absent.
Palette PaletteOption(const CommandLine& line);

// The drawing of one board as a file of that format, titled with the puzzle's name.
std::string BoardFileContent(VectorFormat format, const BoardPicture& picture, double cell, Palette palette,
                             const std::string& title);

}  // namespace qv
