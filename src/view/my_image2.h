#pragma once

#include "platform/image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

struct WorldPoint {
    double X = 0;
    double Y = 0;
};

// An image that draws at world coordinates. Pixel = origin + Unit * (Axes *
// world), with pixel rows growing downwards. A failing operation throws
// (OverflowError, DivisionError) before it draws anything.
class TMyImage2 : public TImage {
public:
    // The control's creation: a raster of the given size, the world origin at
    // its centre, Unit 60, a 12-point font and identity axes.
    TMyImage2(int width, int height);

    std::int32_t OriginX = 0;
    std::int32_t OriginY = 0;
    std::int32_t Unit = 0;
    // Row 0 gives the horizontal offset, row 1 the vertical; column 2 translates.
    std::array<std::array<double, 3>, 2> Axes{};

    void SetPenColor(TColor colour) { Canvas().SetPenColor(colour); }
    void SetPenWidth(int width) { Canvas().SetPenWidth(width); }
    void SetBrushColor(TColor colour) { Canvas().SetBrushColor(colour); }
    void SetFontStyle(TFontStyles style) { Canvas().SetFontStyle(style); }
    void SetFontSize(int points) { Canvas().SetFontSize(points); }
    void SetFontColor(TColor colour) { Canvas().SetFontColor(colour); }
    // The whole raster; the brush is left as it was.
    void FillCanvas(TColor colour);
    void ClearCanvas() { FillCanvas(clWhite); }

    void SetOrigin(std::int32_t px, std::int32_t py);
    void ShiftOrigin(std::int32_t dx, std::int32_t dy);
    void SetUnit(std::int32_t unit) { Unit = unit; }
    void ResetAxes();
    void ScaleAxes(double sx, double sy);

    TPoint WorldToPixel(double x, double y) const;
    // The exact inverse of the unrounded WorldToPixel.
    WorldPoint PixelToWorld(std::int32_t px, std::int32_t py) const;

    void MoveToPoint(double x, double y);
    void LineToPoint(double x, double y);
    void DrawLine(double x1, double y1, double x2, double y2);
    // Mode 1 fills up to the pen colour; any other mode fills the colour found at the point.
    void FillArea(int mode, double x, double y);
    // FillArea that never leaves the world rectangle x1..x2, y1..y2, nor touches its outline.
    void FillAreaWithin(int mode, double x, double y, double x1, double x2, double y1, double y2);

    // Codes, in either case: horizontal L (text starts at the point), R (ends
    // there), else centred; vertical B (bottom at the point), T (top there),
    // else centred. A positive dx moves the text right, a positive dy up.
    void WriteText(double x, double y, char horizontal, char vertical, std::int32_t dx, std::int32_t dy,
                   const std::string& text);
    // The side follows the offsets' signs; a zero offset centres on that axis.
    void WriteTextBeside(double x, double y, std::int32_t dx, std::int32_t dy, const std::string& text);

    // Both x values first, then both y values.
    void DrawRectangle(double x1, double x2, double y1, double y2);
    // Filled with the brush and outlined in the pen colour, or in the brush
    // colour when outlineFromBrush.
    void PaintRectangle(bool outlineFromBrush, double x1, double x2, double y1, double y2);
    void FillRectangle(double x1, double x2, double y1, double y2) { PaintRectangle(false, x1, x2, y1, y2); }
    // FillCanvas(background), then FillRectangle, pixel for pixel; the
    // background is not written where the rectangle's fill covers it. True
    // when all of the inside that shows has the brush colour.
    bool FillCanvasAndRectangle(TColor background, double x1, double x2, double y1, double y2);

private:
    std::array<TPoint, 4> Corners(double x1, double x2, double y1, double y2) const;
    void Outline(const std::array<TPoint, 4>& corners);
    void FillAreaAt(int mode, TPoint pixel, const TRect& within);
    // The visible inside point nearest the centre, none when no inside point shows.
    std::optional<TPoint> FillStart(const std::array<TPoint, 4>& corners, TPoint centre, int penWidth) const;
};

}  // namespace qv
