/*
 * Implements the canvas on a 32-bit QImage, with the pen, brush, font and caches kept beside it in
 * Impl. Setters only store state; each drawing call reads it, takes a fresh Raster view of the
 * image and hands the pixel work to the line, fill or span routines. Text is first laid out
 * through a cache as a box of ink spans, then painted by DrawInks, so measuring and drawing use
 * the same boxes. Resizing replaces the image and leaves the other state alone.
 */
#include "platform/canvas.h"

#include "platform/graphics_errors.h"
#include "platform/flood_fill.h"
#include "platform/line_raster.h"
#include "platform/qt_raster.h"
#include "platform/raster.h"
#include "platform/text_cache.h"

#include <QImage>

#include <algorithm>
#include <string>

namespace qv {

namespace {

// A zero side is allowed and gives a null image, on which the fill does nothing. With both sides
// positive, a null image means Qt could not create it, and that is reported instead of being drawn
// on.
QImage BlankImage(int width, int height)
{
    if (width < 0 || height < 0)
        throw SizeError("raster size " + std::to_string(width) + " x " + std::to_string(height) + " is negative");
    QImage image(width, height, QImage::Format_RGB32);
    if (width > 0 && height > 0 && image.isNull())
        throw SizeError("raster size " + std::to_string(width) + " x " + std::to_string(height) + " is too large");
    image.fill(PixelOf(clWhite));
    return image;
}

// Points to pixels at 96 per inch, rounded as the framework's MulDiv rounds.
int PixelSize(int points)
{
    // Adding 36, half the divisor, rounds to nearest: 8 points give (768 + 36) / 72 = 11 pixels,
    // 10 points give 996 / 72 = 13. The 64-bit product cannot overflow for any int.
    return int((std::int64_t(points) * 96 + 36) / 72);
}

}  // namespace

struct TCanvas::Impl {
    QImage Image;
    TColor PenColor = clBlack;
    int PenWidth = 1;
    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = bsSolid;
    TFontStyles FontStyle;
    int FontSize = 8;
    TColor FontColor = clBlack;
    TFontPitch FontPitch = fpDefault;
    TPoint PenPos;
    FloodFiller Filler;
    // Mutable because measuring text is const for the caller but still selects a font and looks up
    // boxes here.
    mutable TextCache Texts;

    // A view for one drawing call, not to be kept: bits() detaches an image whose data is shared
    // with a copy, and SetSize replaces the image, so an older pointer may no longer lead to the
    // canvas's pixels. The stride is counted in pixels, hence the division by four bytes. A null
    // image gives an empty Raster.
    Raster Pixels()
    {
        if (Image.isNull())
            return {};
        return {reinterpret_cast<std::uint32_t*>(Image.bits()), Image.width(), Image.height(),
                Image.bytesPerLine() / std::ptrdiff_t(sizeof(std::uint32_t))};
    }
    const TextBox& Box(const std::string& text) const;
};

const TextBox& TCanvas::Impl::Box(const std::string& text) const
{
    // Selecting the font at every lookup is what lets the font setters merely store their values.
    Texts.SelectFont({PixelSize(FontSize), FontStyle, FontPitch});
    return Texts.Box(text);
}

// The friend through which the free function RasterOf reaches the private image.
struct CanvasAccess {
    static const QImage& Image(const TCanvas& canvas) { return canvas.impl_->Image; }
};

// The reference follows the canvas: later drawing and SetSize show through it, and it ends with
// the canvas. A caller that needs a snapshot must copy the QImage.
const QImage& RasterOf(const TCanvas& canvas)
{
    return CanvasAccess::Image(canvas);
}

TCanvas::TCanvas(int width, int height) : impl_(std::make_unique<Impl>())
{
    impl_->Image = BlankImage(width, height);
}

TCanvas::~TCanvas() = default;

int TCanvas::Width() const { return impl_->Image.width(); }
int TCanvas::Height() const { return impl_->Image.height(); }

void TCanvas::SetSize(int width, int height)
{
    if (width == Width() && height == Height())
        return;
    // Built before the old image is touched, so a SizeError leaves the drawing as it was.
    QImage image = BlankImage(width, height);
    const int rows = std::min(height, Height());
    // Bytes, since scan lines are byte pointers: going from 100 x 50 to 80 x 60 copies 50 rows of
    // 320 bytes, and the ten new rows stay white.
    const int bytes = std::min(width, Width()) * int(sizeof(std::uint32_t));
    for (int y = 0; y < rows; ++y)
        std::copy_n(impl_->Image.constScanLine(y), bytes, image.scanLine(y));
    impl_->Image = std::move(image);
}

TColor TCanvas::PenColor() const { return impl_->PenColor; }
void TCanvas::SetPenColor(TColor colour) { impl_->PenColor = colour; }
int TCanvas::PenWidth() const { return impl_->PenWidth; }
void TCanvas::SetPenWidth(int width) { impl_->PenWidth = width; }
TColor TCanvas::BrushColor() const { return impl_->BrushColor; }
void TCanvas::SetBrushColor(TColor colour) { impl_->BrushColor = colour; }
TBrushStyle TCanvas::BrushStyle() const { return impl_->BrushStyle; }
void TCanvas::SetBrushStyle(TBrushStyle style) { impl_->BrushStyle = style; }

TFontStyles TCanvas::FontStyle() const { return impl_->FontStyle; }
void TCanvas::SetFontStyle(TFontStyles style) { impl_->FontStyle = style; }
int TCanvas::FontSize() const { return impl_->FontSize; }

void TCanvas::SetFontSize(int points)
{
    if (points < 1)
        throw SizeError("font size " + std::to_string(points) + " is below 1 point");
    impl_->FontSize = points;
}

TColor TCanvas::FontColor() const { return impl_->FontColor; }
void TCanvas::SetFontColor(TColor colour) { impl_->FontColor = colour; }
TFontPitch TCanvas::FontPitch() const { return impl_->FontPitch; }
void TCanvas::SetFontPitch(TFontPitch pitch) { impl_->FontPitch = pitch; }

TRect TCanvas::ClipRect() const { return {0, 0, Width(), Height()}; }

void TCanvas::FillRect(const TRect& rect)
{
    if (impl_->BrushStyle != bsSolid)
        return;
    impl_->Pixels().FillBox(rect.Left, rect.Top, rect.Right, rect.Bottom, PixelOf(impl_->BrushColor));
}

TPoint TCanvas::PenPos() const { return impl_->PenPos; }
void TCanvas::MoveTo(int x, int y) { impl_->PenPos = {x, y}; }

void TCanvas::LineTo(int x, int y)
{
    StrokeLine(impl_->Pixels(), impl_->PenPos, {x, y}, impl_->PenWidth, PixelOf(impl_->PenColor));
    impl_->PenPos = {x, y};
}

void TCanvas::FloodFill(int x, int y, TColor colour, TFillStyle style)
{
    FloodFill(x, y, colour, style, ClipRect());
}

void TCanvas::FloodFill(int x, int y, TColor colour, TFillStyle style, const TRect& within)
{
    // The bounds are cut to the raster first. The start must then lie inside them, which also
    // rules out an empty area and makes (left, top) a real pixel before its address is taken
    // below.
    const Raster all = impl_->Pixels();
    const int left = std::max(within.Left, 0);
    const int top = std::max(within.Top, 0);
    const int right = std::min(within.Right, all.Width);
    const int bottom = std::min(within.Bottom, all.Height);
    if (impl_->BrushStyle != bsSolid || x < left || x >= right || y < top || y >= bottom)
        return;
    // A window onto the same pixels with its own origin, which keeps the fill inside because the
    // filler takes the window's edges for the raster's. The stride stays that of the whole raster
    // so that rows still line up. For bounds 10, 20, 30, 40 and a start at (15, 25), it is 20 x 20
    // and the start becomes (5, 5).
    const Raster part{&all.At(left, top), right - left, bottom - top, all.Stride};
    impl_->Filler.Fill(part, x - left, y - top, PixelOf(colour), style, PixelOf(impl_->BrushColor));
}

TColor TCanvas::Pixel(int x, int y) const
{
    const QImage& image = impl_->Image;
    // Checked before the row is read, as the lookup below is a bare pointer access.
    if (!image.valid(x, y))
        return clInvalid;
    return ColorOf(reinterpret_cast<const std::uint32_t*>(image.constScanLine(y))[x]);
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    TextOut(x, y, impl_->Box(text));
}

// Returned by value, so the result keeps its layout when the canvas's font changes later.
TextBox TCanvas::LaidOut(const std::string& text) const
{
    return impl_->Box(text);
}

void TCanvas::TextOut(int x, int y, const TextBox& box)
{
    // The far edges are summed in 64 bits, so a position near the int limit does not wrap round.
    if (impl_->BrushStyle == bsSolid)
        impl_->Pixels().FillBox(x, y, std::int64_t(x) + box.Width, std::int64_t(y) + box.Height,
                                PixelOf(impl_->BrushColor));
    const Ink ink{x, y, &box, impl_->FontColor};
    DrawInks({&ink, 1});
}

// Each box must stay alive during the call, as Ink holds only a pointer. Later inks overwrite
// earlier ones where they overlap.
void TCanvas::DrawInks(std::span<const Ink> inks)
{
    const Raster raster = impl_->Pixels();
    for (const auto& [x, y, box, colour] : inks) {
        const std::uint32_t pixel = PixelOf(colour);
        if (x >= 0 && y >= 0 && std::int64_t(x) + box->Width <= raster.Width &&
            std::int64_t(y) + box->Height <= raster.Height) {
            // Wholly on the raster, as nearly every number of a board is: no clipping.
            for (const InkSpan& span : box->Ink) {
                // Writes without bounds checks, so it relies on every span lying within its box's
                // Width and Height, which the test above has placed on the raster.
                std::uint32_t* row = raster.Row(y + span.Y) + x;
                // X1 is the last inked pixel, hence the + 1: a span from 2 to 4 sets three pixels.
                std::fill(row + span.X0, row + span.X1 + 1, pixel);
            }
            continue;
        }
        for (const InkSpan& span : box->Ink)
            raster.FillSpan(std::int64_t(y) + span.Y, std::int64_t(x) + span.X0, std::int64_t(x) + span.X1, pixel);
    }
}

TSize TCanvas::TextExtent(const std::string& text) const
{
    const TextBox& box = impl_->Box(text);
    return {box.Width, box.Height};
}

int TCanvas::TextWidth(const std::string& text) const { return impl_->Box(text).Width; }
int TCanvas::TextHeight(const std::string& text) const { return impl_->Box(text).Height; }

}  // namespace qv
