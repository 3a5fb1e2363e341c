/*
 * Draws at world coordinates on the base image's canvas. Points pass through WorldToPixel, which
 * applies Axes, then Unit and the origin, and throws when a pixel does not fit 32 bits; the
 * drawing methods work out their pixels before they touch the canvas, so such a failure leaves the
 * picture as it was. Rectangles are an outline plus a flood fill from a point chosen by FillStart,
 * and FillCanvasAndRectangle replaces that fill with plain row fills where the result is the same.
 */
#include "view/my_image2.h"

#include "platform/graphics_errors.h"
#include "view/pixel_math.h"

#include <algorithm>

namespace qv {

namespace {

char UpperCode(char code)
{
    return code >= 'a' && code <= 'z' ? char(code - 'a' + 'A') : code;
}

}  // namespace

TMyImage2::TMyImage2(int width, int height) : TImage(width, height)
{
    // Integer halves: a raster of 301 x 201 has its origin at pixel (150, 100).
    SetOrigin(width / 2, height / 2);
    SetUnit(60);
    SetFontSize(12);
    ResetAxes();
}

void TMyImage2::FillCanvas(TColor colour)
{
    TCanvas& canvas = Canvas();
    const TColor brushColor = canvas.BrushColor();
    const TBrushStyle brushStyle = canvas.BrushStyle();
    // FillRect paints with the canvas's own brush, so colour and style are borrowed for the call
    // and put back afterwards.
    canvas.SetBrushColor(colour);
    canvas.SetBrushStyle(bsSolid);
    canvas.FillRect(canvas.ClipRect());
    canvas.SetBrushColor(brushColor);
    canvas.SetBrushStyle(brushStyle);
}

void TMyImage2::SetOrigin(std::int32_t px, std::int32_t py)
{
    OriginX = px;
    OriginY = py;
}

void TMyImage2::ShiftOrigin(std::int32_t dx, std::int32_t dy)
{
    // Both sums are made in 64 bits and checked before either is stored, so an overflow in one
    // leaves the origin wholly unmoved.
    const std::int32_t x = CheckedInt32(std::int64_t(OriginX) + dx);
    const std::int32_t y = CheckedInt32(std::int64_t(OriginY) + dy);
    SetOrigin(x, y);
}

void TMyImage2::ResetAxes()
{
    Axes = {{{1, 0, 0}, {0, 1, 0}}};
}

void TMyImage2::ScaleAxes(double sx, double sy)
{
    // The translation in column 2 is scaled as well, and repeated calls multiply: a row {1, 0, 3}
    // scaled by 2 becomes {2, 0, 6}.
    for (double& entry : Axes[0])
        entry *= sx;
    for (double& entry : Axes[1])
        entry *= sy;
}

TPoint TMyImage2::WorldToPixel(double x, double y) const
{
    const double u = Axes[0][0] * x + Axes[0][1] * y + Axes[0][2];
    const double v = Axes[1][0] * x + Axes[1][1] * y + Axes[1][2];
    // The vertical part is subtracted because pixel rows grow downwards. With origin (150, 100),
    // Unit 60 and identity axes, world (1, 0.5) lands on pixel (210, 70).
    return {RoundToInt32(OriginX + Unit * u), RoundToInt32(OriginY - Unit * v)};
}

WorldPoint TMyImage2::PixelToWorld(std::int32_t px, std::int32_t py) const
{
    // Undoes WorldToPixel backwards: origin, Unit and translation come off first, then the 2 x 2
    // part is inverted through its determinant. Pixel (210, 70) in the example there gives a = 1
    // and b = 0.5 again.
    const double det = Axes[0][0] * Axes[1][1] - Axes[0][1] * Axes[1][0];
    const std::int32_t right = CheckedInt32(std::int64_t(px) - OriginX);
    const std::int32_t up = CheckedInt32(std::int64_t(OriginY) - py);
    if (Unit == 0)
        throw DivisionError("Unit is 0");
    if (det == 0)
        throw DivisionError("the axes are not invertible");
    const double a = double(right) / Unit - Axes[0][2];
    const double b = double(up) / Unit - Axes[1][2];
    return {(Axes[1][1] * a - Axes[0][1] * b) / det, (Axes[0][0] * b - Axes[1][0] * a) / det};
}

void TMyImage2::MoveToPoint(double x, double y)
{
    const TPoint pixel = WorldToPixel(x, y);
    Canvas().MoveTo(pixel.X, pixel.Y);
}

void TMyImage2::LineToPoint(double x, double y)
{
    const TPoint pixel = WorldToPixel(x, y);
    Canvas().LineTo(pixel.X, pixel.Y);
}

void TMyImage2::DrawLine(double x1, double y1, double x2, double y2)
{
    const TPoint from = WorldToPixel(x1, y1);
    const TPoint to = WorldToPixel(x2, y2);
    Canvas().MoveTo(from.X, from.Y);
    Canvas().LineTo(to.X, to.Y);
}

void TMyImage2::FillArea(int mode, double x, double y)
{
    FillAreaAt(mode, WorldToPixel(x, y), Canvas().ClipRect());
}

void TMyImage2::FillAreaWithin(int mode, double x, double y, double x1, double x2, double y1, double y2)
{
    const TPoint first = WorldToPixel(x1, y1);
    const TPoint opposite = WorldToPixel(x2, y2);
    // The corners may come in any order. This form of minmax returns references, which is fine
    // here because both points outlive them.
    const auto [left, right] = std::minmax(first.X, opposite.X);
    const auto [top, bottom] = std::minmax(first.Y, opposite.Y);
    // The right and bottom of a TRect are exclusive, so corners at 10 and 20 allow pixels 11 to 19
    // and keep the outline out of reach.
    FillAreaAt(mode, WorldToPixel(x, y), {left + 1, top + 1, right, bottom});
}

void TMyImage2::FillAreaAt(int mode, TPoint pixel, const TRect& within)
{
    TCanvas& canvas = Canvas();
    // The border colour is whatever the pen holds at this moment; PaintRectangle relies on that by
    // setting the pen to its temporary colour before the call.
    if (mode == 1)
        canvas.FloodFill(pixel.X, pixel.Y, canvas.PenColor(), fsBorder, within);
    else
        canvas.FloodFill(pixel.X, pixel.Y, canvas.Pixel(pixel.X, pixel.Y), fsSurface, within);
}

void TMyImage2::WriteText(double x, double y, char horizontal, char vertical, std::int32_t dx, std::int32_t dy,
                          const std::string& text)
{
    const TPoint point = WorldToPixel(x, y);
    const TSize extent = Canvas().TextExtent(text);
    // 64-bit arithmetic lets the sums below run past 32 bits, so that CheckedInt32 can catch them
    // before any text is drawn.
    const std::int64_t width = extent.cx;
    const std::int64_t height = extent.cy;
    std::int64_t left = point.X - width / 2;
    if (UpperCode(horizontal) == 'L')
        left = point.X;
    else if (UpperCode(horizontal) == 'R')
        left = point.X - width;
    std::int64_t top = point.Y - height / 2;
    if (UpperCode(vertical) == 'B')
        top = point.Y - height;
    else if (UpperCode(vertical) == 'T')
        top = point.Y;
    // The vertical offset is subtracted, since up means smaller rows. A text of 40 x 16 at pixel
    // (100, 50) with L, B, dx 3 and dy 2 starts at (103, 32).
    Canvas().TextOut(CheckedInt32(left + dx), CheckedInt32(top - dy), text);
}

void TMyImage2::WriteTextBeside(double x, double y, std::int32_t dx, std::int32_t dy, const std::string& text)
{
    // The text grows away from the point: with dx 5 it starts 5 pixels to the right, with dx -5 it
    // ends 5 pixels to the left.
    const char horizontal = dx > 0 ? 'L' : dx < 0 ? 'R' : 'C';
    const char vertical = dy > 0 ? 'B' : dy < 0 ? 'T' : 'C';
    WriteText(x, y, horizontal, vertical, dx, dy, text);
}

std::optional<TPoint> TMyImage2::FillStart(const std::array<TPoint, 4>& corners, TPoint centre, int penWidth) const
{
    // A centre scrolled off the raster would fill nothing, though part of the
    // rectangle shows: start instead at the visible inside point nearest to it.
    const auto [left, right] = std::minmax({corners[0].X, corners[2].X});
    const auto [top, bottom] = std::minmax({corners[0].Y, corners[2].Y});
    // Keeps the start off the outline's own pixels: corners at 10 and 50 with a pen of width 1
    // leave 11 to 49.
    const int inset = std::max(penWidth, 1);
    const int fromX = std::max(left + inset, 0);
    const int toX = std::min(right - inset, Width() - 1);
    const int fromY = std::max(top + inset, 0);
    const int toY = std::min(bottom - inset, Height() - 1);
    // Also true for a rectangle too thin to have an inside. It must come before std::clamp, which
    // is undefined when the lower bound exceeds the upper.
    if (fromX > toX || fromY > toY)
        return std::nullopt;
    return TPoint{std::clamp(centre.X, fromX, toX), std::clamp(centre.Y, fromY, toY)};
}

std::array<TPoint, 4> TMyImage2::Corners(double x1, double x2, double y1, double y2) const
{
    // The order runs around the rectangle, so neighbours share a side and entries 0 and 2 are
    // opposite; Outline needs the first, the bounding boxes taken elsewhere the second.
    return {WorldToPixel(x1, y1), WorldToPixel(x1, y2), WorldToPixel(x2, y2), WorldToPixel(x2, y1)};
}

void TMyImage2::Outline(const std::array<TPoint, 4>& corners)
{
    TCanvas& canvas = Canvas();
    canvas.MoveTo(corners[0].X, corners[0].Y);
    for (const TPoint corner : {corners[1], corners[2], corners[3], corners[0]})
        canvas.LineTo(corner.X, corner.Y);
}

void TMyImage2::DrawRectangle(double x1, double x2, double y1, double y2)
{
    Outline(Corners(x1, x2, y1, y2));
}

// The fill stops at a temporary outline in the final colour with its two
// lowest bits flipped, so lines of the final colour already inside the
// rectangle do not stop it; the final outline then covers the temporary one.
void TMyImage2::PaintRectangle(bool outlineFromBrush, double x1, double x2, double y1, double y2)
{
    // All points are worked out before the pen changes, so an overflow cannot leave the temporary
    // colour in it.
    const std::array<TPoint, 4> corners = Corners(x1, x2, y1, y2);
    TCanvas& canvas = Canvas();
    const TPoint centre = WorldToPixel((x1 + x2) / 2, (y1 + y2) / 2);
    const TPoint start = FillStart(corners, centre, canvas.PenWidth()).value_or(centre);
    const TColor pen = canvas.PenColor();
    const TColor base = outlineFromBrush ? canvas.BrushColor() : pen;
    // Flipping two bits gives a colour that differs from the base whatever the base is; black, 0,
    // becomes 3.
    canvas.SetPenColor(base ^ 3);
    Outline(corners);
    FillAreaAt(1, start, canvas.ClipRect());
    // The same flip a second time brings the base colour back.
    canvas.SetPenColor(canvas.PenColor() ^ 3);
    Outline(corners);
    // Needed for outlineFromBrush, where the base is not the caller's pen colour.
    canvas.SetPenColor(pen);
}

// Every pixel of the corner box is outline or inside, and once a visible
// inside point exists the fill reaches all of the inside that shows; so the
// box may take the brush at once, the fill would then change nothing, and
// the outline is all that is left to draw.
bool TMyImage2::FillCanvasAndRectangle(TColor background, double x1, double x2, double y1, double y2)
{
    TCanvas& canvas = Canvas();
    const std::array<TPoint, 4> corners = Corners(x1, x2, y1, y2);
    const TPoint centre = WorldToPixel((x1 + x2) / 2, (y1 + y2) / 2);
    // A background of the fill's stop colour would stop the fill at once.
    if (!FillStart(corners, centre, canvas.PenWidth()) || background == (canvas.PenColor() ^ 3) ||
        canvas.BrushStyle() != bsSolid) {
        // The plain way for the cases where a flood fill might not cover the inside; false tells
        // the caller not to count on the brush colour there.
        FillCanvas(background);
        FillRectangle(x1, x2, y1, y2);
        return false;
    }
    // No inset here: the box takes in the outline's pixels, which are drawn over at the end.
    const auto [left, right] = std::minmax({corners[0].X, corners[2].X});
    const auto [top, bottom] = std::minmax({corners[0].Y, corners[2].Y});
    const TColor brushColor = canvas.BrushColor();
    const int width = Width();
    const int height = Height();
    canvas.SetBrushColor(background);
    canvas.FillRect({0, 0, width, top});
    // A pixel row at a time, left to right: one pass through memory.
    for (int y = std::max(top, 0); y <= std::min(bottom, height - 1); ++y) {
        // Right edges are exclusive: in a raster 100 wide with the box at 20 to 60, the background
        // takes 0 to 19 and 61 to 99, and the brush 20 to 60.
        canvas.SetBrushColor(background);
        canvas.FillRect({0, y, left, y + 1});
        canvas.FillRect({right + 1, y, width, y + 1});
        canvas.SetBrushColor(brushColor);
        canvas.FillRect({left, y, right + 1, y + 1});
    }
    canvas.SetBrushColor(background);
    canvas.FillRect({0, bottom + 1, width, height});
    canvas.SetBrushColor(brushColor);
    // Has to follow the row fills, which have just painted over the outline's place.
    Outline(corners);
    return true;
}

}  // namespace qv
