#pragma once

#include "platform/graphics_types.h"
#include "platform/text_box.h"

#include <memory>
#include <span>
#include <string>

namespace qv {

// Drawing on a 32-bit RGB raster with the framework canvas's operations.
// Nothing is anti-aliased, so every pixel has exactly a colour that was drawn;
// every drawing is clipped to the raster. Colours are 0x00BBGGRR.
class TCanvas {
public:
    // A raster of the given size, white.
    TCanvas(int width, int height);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    int Width() const;
    int Height() const;
    // A new raster of the new size, white, with the old drawing copied into
    // the part both sizes share. Throws SizeError for a negative side.
    void SetSize(int width, int height);

    TColor PenColor() const;
    void SetPenColor(TColor colour);
    int PenWidth() const;
    // Widths below 1 draw as 1, as the framework's do.
    void SetPenWidth(int width);
    TColor BrushColor() const;
    void SetBrushColor(TColor colour);
    TBrushStyle BrushStyle() const;
    void SetBrushStyle(TBrushStyle style);

    TFontStyles FontStyle() const;
    void SetFontStyle(TFontStyles style);
    // Points, at 96 pixels per inch whatever the screen says; SizeError below 1.
    int FontSize() const;
    void SetFontSize(int points);
    TColor FontColor() const;
    void SetFontColor(TColor colour);
    TFontPitch FontPitch() const;
    void SetFontPitch(TFontPitch pitch);

    TRect ClipRect() const;
    // With a solid brush: the rectangle's pixels, Right and Bottom excluded.
    void FillRect(const TRect& rect);

    TPoint PenPos() const;
    void MoveTo(int x, int y);
    // Draws with the pen and moves the pen position to (x, y).
    void LineTo(int x, int y);

    // With the brush, from (x, y); see FloodFiller for the two modes.
    void FloodFill(int x, int y, TColor colour, TFillStyle style);
    // The same, never leaving `within` (Right and Bottom excluded).
    void FloodFill(int x, int y, TColor colour, TFillStyle style, const TRect& within);
    // clInvalid outside the raster.
    TColor Pixel(int x, int y) const;

    // The text box's top-left corner at (x, y); a solid brush paints the box
    // first. Ink outside the box is not drawn.
    void TextOut(int x, int y, const std::string& text);
    // The text laid out in the current font, for drawing many times over
    // without looking it up again.
    TextBox LaidOut(const std::string& text) const;
    // TextOut of a text laid out before, with the brush and font colour of now.
    void TextOut(int x, int y, const TextBox& box);
    // Only the ink of texts laid out before, each in its own colour, in
    // turn; the canvas's own colours and brush stay as they are. A board's
    // numbers go a row at a time: one call for thousands of small texts.
    struct Ink {
        int X;
        int Y;
        const TextBox* Box;
        TColor Colour;
    };
    void DrawInks(std::span<const Ink> inks);
    TSize TextExtent(const std::string& text) const;
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

private:
    struct Impl;
    friend struct CanvasAccess;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qv
