/*
 * Draws on small TCanvas rasters and reads the pixels back to fix the rules for colours, clipping,
 * resizing and bad sizes. Picture turns an area into text, one line per pixel row, with # for the
 * colour asked about and a dot for others. A new raster is white, and the tests rely on that as
 * their background.
 */
#include "platform/graphics_errors.h"
#include "platform/canvas.h"
#include "platform/qt_raster.h"
#include "pixel_probe.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(CanvasTest, ColoursAreBlueGreenRedAtTheInterface)
{
    TCanvas canvas(2, 1);
    canvas.SetBrushColor(0x00804020);  // red 0x20, green 0x40, blue 0x80
    canvas.FillRect({0, 0, 1, 1});
    // Reads the raster directly too: red and blue swapped on both writing and reading would cancel
    // out in Pixel.
    EXPECT_EQ(RasterOf(canvas).pixel(0, 0), qRgb(0x20, 0x40, 0x80));
    EXPECT_EQ(canvas.Pixel(0, 0), 0x00804020u);
    EXPECT_EQ(canvas.Pixel(1, 0), clWhite);
}

TEST(CanvasTest, PixelOutsideTheRasterIsInvalid)
{
    const TCanvas canvas(2, 2);
    // -1 and the size itself are the nearest coordinates outside on either side.
    for (const TPoint p : {TPoint{-1, 0}, TPoint{0, -1}, TPoint{2, 0}, TPoint{0, 2}})
        EXPECT_EQ(canvas.Pixel(p.X, p.Y), clInvalid) << p.X << "," << p.Y;
}

TEST(CanvasTest, FillRectLeavesOutRightAndBottomAndClips)
{
    TCanvas canvas(4, 3);
    EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 4, 3}));
    canvas.SetBrushColor(clBlack);
    // Covers x 1 and 2 in row 1. The next two rectangles reach past the raster and are cut to one
    // pixel each, (0, 0) and (3, 2).
    canvas.FillRect({1, 1, 3, 2});
    canvas.FillRect({-10, -10, 1, 1});
    canvas.FillRect({3, 2, 100, 100});
    EXPECT_EQ(Picture(canvas, canvas.ClipRect(), clBlack), "#...\n.##.\n...#\n");
}

TEST(CanvasTest, ClearBrushFillsNothing)
{
    TCanvas canvas(2, 2);
    canvas.SetBrushColor(clBlack);
    canvas.SetBrushStyle(bsClear);
    canvas.FillRect(canvas.ClipRect());
    EXPECT_EQ(CountPixels(canvas, canvas.ClipRect(), clBlack), 0);
}

TEST(CanvasTest, ResizeKeepsTheSharedPartAndWhitensTheRest)
{
    TCanvas canvas(2, 2);
    canvas.SetBrushColor(clBlack);
    canvas.FillRect(canvas.ClipRect());
    canvas.SetSize(3, 1);
    EXPECT_EQ(Picture(canvas, canvas.ClipRect(), clBlack), "##.\n");
    // Growing again does not bring back the row cut off before: it comes up white.
    canvas.SetSize(3, 3);
    EXPECT_EQ(Picture(canvas, canvas.ClipRect(), clBlack), "##.\n...\n...\n");
    EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 3, 3}));
}

TEST(CanvasTest, BadSizesAreSizeErrors)
{
    TCanvas canvas(2, 2);
    EXPECT_THROW(canvas.SetSize(-1, 2), SizeError);
    EXPECT_THROW(TCanvas(2, -1), SizeError);
    // A font size of 0 is an error, whereas a raster of 0 by 0 is allowed, as the next test shows.
    EXPECT_THROW(canvas.SetFontSize(0), SizeError);
    EXPECT_EQ(canvas.Width(), 2);
    EXPECT_EQ(canvas.FontSize(), 8);
}

// There is no pixel to hit, so the point is that these calls return without an error, even for a
// wide line across the origin.
TEST(CanvasTest, EmptyRasterIgnoresDrawing)
{
    TCanvas canvas(0, 0);
    canvas.SetPenWidth(5);
    canvas.MoveTo(-3, -3);
    canvas.LineTo(3, 3);
    canvas.FillRect({-1, -1, 1, 1});
    canvas.FloodFill(0, 0, clBlack, fsBorder);
    canvas.TextOut(0, 0, "1");
    EXPECT_EQ(canvas.Pixel(0, 0), clInvalid);
}

}  // namespace
}  // namespace qv::test
