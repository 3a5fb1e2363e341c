/*
 * Works out the vector format and colours from the command line and turns a board picture into the
 * content of a file.
 */
#include "tool/vector_output.h"

#include <algorithm>
#include <cctype>

namespace qv {

std::optional<VectorFormat> VectorFormatOf(const std::string& path)
{
    const auto endsWith = [&](std::string_view ending) {
        // The size test keeps the iterator below from going before the start of a short path. Only
        // the path's letters are lowered, so the endings passed in must be lower case: "Board.SVG"
        // matches ".svg".
        return path.size() >= ending.size() &&
               std::equal(ending.begin(), ending.end(), path.end() - std::ptrdiff_t(ending.size()),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    if (endsWith(".svg"))
        return VectorFormat::Svg;
    if (endsWith(".pdf"))
        return VectorFormat::Pdf;
    return std::nullopt;
}

Palette PaletteOption(const CommandLine& line)
{
    const std::optional<std::string> text = line.Value("--colours");
    if (!text || *text == "paper")
        return Palette::Paper;
    if (*text == "screen")
        return Palette::Screen;
    throw UsageError("--colours takes paper or screen, not \"" + *text + "\"");
}

std::string BoardFileContent(VectorFormat format, const BoardPicture& picture, double cell, Palette palette,
                             const std::string& title)
{
    // The page and the drawing must get the same picture and cell, or the board would not fit its
    // page.
    return VectorFileContent(format, PicturePage(picture, cell), title,
                             [&](VectorCanvas& canvas) { DrawPicturePage(canvas, picture, cell, palette); });
}

}  // namespace qv
