#pragma once

#include "platform/graphics_types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qv {

// Page coordinates in points (1/72 inch) from the page's top-left corner.
struct PagePoint {
    double X = 0;
    double Y = 0;
};

struct PageSize {
    double Width = 0;
    double Height = 0;
};

struct VectorFont {
    double Size = 10;   // points
    TFontStyles Style;
    TFontPitch Pitch = fpDefault;
};

enum class TextAlign : std::uint8_t { Left, Centre, Right };

// Drawing for paper and vector files: what is drawn stays lines and text,
// never pixels, so it is as sharp as the printer or the viewer can make it.
// Colours are 0x00BBGGRR.
class VectorCanvas {
public:
    struct Impl;
    explicit VectorCanvas(std::unique_ptr<Impl> impl);
    ~VectorCanvas();
    VectorCanvas(const VectorCanvas&) = delete;
    VectorCanvas& operator=(const VectorCanvas&) = delete;

    // The page's drawable part.
    PageSize Page() const;
    void FillRect(PagePoint topLeft, PageSize size, TColor colour);
    // Square ends: strokes that meet end to end or at a corner leave no notch.
    void Line(PagePoint from, PagePoint to, double width, TColor colour);
    // The outline centred on the rectangle's edges, its corners filled.
    void StrokeRect(PagePoint topLeft, PageSize size, double width, TColor colour);
    // The ink of the text centred on the point, as a number sits in a cell.
    void TextCentred(PagePoint centre, const std::string& text, const VectorFont& font, TColor colour);
    // The text standing on a baseline at the point, beginning, centred or
    // ending there.
    void TextOnBaseline(PagePoint at, TextAlign align, const std::string& text, const VectorFont& font,
                        TColor colour);
    double TextWidth(const std::string& text, const VectorFont& font) const;
    // Ends the page and starts another of the same size; std::logic_error
    // where the file has only one page (SVG).
    void NewPage();

private:
    std::unique_ptr<Impl> impl_;
};

using VectorDrawing = std::function<void(VectorCanvas&)>;

enum class VectorFormat : std::uint8_t { Svg, Pdf };

// The bytes of a file whose pages, all of the given size, the drawing
// fills; text stays text. std::runtime_error when the writer fails.
std::string VectorFileContent(VectorFormat format, PageSize page, const std::string& title,
                              const VectorDrawing& draw);

}  // namespace qv
