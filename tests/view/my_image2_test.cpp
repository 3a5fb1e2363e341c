/*
 * Checks the two-dimensional drawing surface: first its mapping from world to pixel and back, then
 * the drawing that goes through that mapping. A world point passes through Axes, is multiplied by
 * Unit, rounded to a whole pixel and placed relative to the origin, with pixel y counting
 * downwards; PixelToWorld undoes these steps. An image carries origin, unit, axes, pen and brush
 * from call to call, so each test starts from a new one and sets what its numbers depend on.
 * Drawing is judged by reading pixels back and by the pen and brush settings that must survive a
 * call.
 */
#include "model/errors.h"
#include "platform/graphics_errors.h"
#include "platform/pixel_probe.h"
#include "view/my_image2.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>

namespace qv::test {
namespace {

constexpr TColor Light = 0x00FFFFC0;

// Integer halves of the size: 101 / 2 = 50 and 51 / 2 = 25, the middle pixel when a side is odd.
// The third column of Axes is the translation, zero at the start.
TEST(MyImage2Test, CreateCentresTheOriginWithUnit60AndIdentityAxes)
{
    TMyImage2 image(101, 51);
    EXPECT_EQ(image.OriginX, 50);
    EXPECT_EQ(image.OriginY, 25);
    EXPECT_EQ(image.Unit, 60);
    EXPECT_EQ(image.Canvas().FontSize(), 12);
    EXPECT_EQ(image.Axes, (std::array<std::array<double, 3>, 2>{{{1, 0, 0}, {0, 1, 0}}}));
}

struct MappingCase {
    double x;
    double y;
    TPoint pixel;
};

void PrintTo(const MappingCase& c, std::ostream* out)
{
    *out << "(" << c.x << ", " << c.y << ")";
}

class WorldToPixelTest : public testing::TestWithParam<MappingCase> {};

// Identity axes, Unit 1, origin (0, 0): halves go to the even neighbour, and
// world y grows upwards.
TEST_P(WorldToPixelTest, RoundsHalvesToEven)
{
    TMyImage2 image(4, 4);
    image.SetOrigin(0, 0);
    image.SetUnit(1);
    EXPECT_EQ(image.WorldToPixel(GetParam().x, GetParam().y), GetParam().pixel);
}

// 1.5 goes up to 2 while 2.5 goes down to 2, so rounding half up or half away from zero would fail
// here. World y is negated on the way: -2.5 becomes 2.5 and then 2.
INSTANTIATE_TEST_SUITE_P(Halves, WorldToPixelTest,
                         testing::Values(MappingCase{0.5, 0, {0, 0}}, MappingCase{1.5, 0, {2, 0}},
                                         MappingCase{2.5, 0, {2, 0}}, MappingCase{-0.5, 0, {0, 0}},
                                         MappingCase{-1.5, 0, {-2, 0}}, MappingCase{0.49, 0, {0, 0}},
                                         MappingCase{0, 1, {0, -1}}, MappingCase{0, -2.5, {0, 2}}));

// The rounded value must fit 32 bits, not the value before rounding.
TEST(MyImage2Test, PixelsAtTheEndsOfTheRange)
{
    TMyImage2 image(4, 4);
    image.SetOrigin(0, 0);
    image.SetUnit(1);
    // 2147483647.4 is above INT_MAX yet rounds to it; a range check before rounding would reject
    // it.
    EXPECT_EQ(image.WorldToPixel(2147483647.4, 0).X, INT_MAX);
    EXPECT_EQ(image.WorldToPixel(-2147483648.5, 0).X, INT_MIN);
    EXPECT_EQ(image.WorldToPixel(0, -2147483646.5).Y, INT_MAX - 1);
    // Negated, this is 2147483647.5, whose even neighbour 2147483648 is one more than INT_MAX. The
    // half below it, 2147483646.5, goes down to 2147483646 and still fits.
    EXPECT_THROW(image.WorldToPixel(0, -2147483647.5), OverflowError);
    EXPECT_THROW(image.WorldToPixel(2147483647.5, 0), OverflowError);
    EXPECT_THROW(image.WorldToPixel(-2147483649.5, 0), OverflowError);
    EXPECT_THROW(image.WorldToPixel(0, 2147483649.5), OverflowError);
}

TEST(MyImage2Test, FlippedAxesMapBothWaysExactly)
{
    TMyImage2 image(800, 600);
    image.SetUnit(20);
    image.ScaleAxes(1, -1);
    image.SetOrigin(400, 300);
    // The axes turn (1, 2) into (1, -2) and the unit makes that (20, -40). Pixel y is the origin
    // minus the second value, so the result is (400 + 20, 300 + 40).
    EXPECT_EQ(image.WorldToPixel(1, 2), (TPoint{420, 340}));
    const WorldPoint world = image.PixelToWorld(420, 340);
    EXPECT_EQ(world.X, 1);
    EXPECT_EQ(world.Y, 2);
}

// Any invertible axes with a translation: the pixel of the world point of a
// pixel is that pixel.
TEST(MyImage2Test, PixelToWorldInvertsWorldToPixel)
{
    // The 2 x 2 parts have the determinants 3, -1 and 1.03125, none of them zero, as an inverse
    // needs. The second one swaps x and y; its diagonal is all zero, so an inverse that divided by
    // a diagonal entry would fail.
    const std::array<std::array<std::array<double, 3>, 2>, 3> axes{{
        {{{2, 1, 3}, {-1, 1, 0.5}}},
        {{{0, 1, 0}, {1, 0, -4}}},
        {{{0.5, -0.25, 1.75}, {0.125, 2, -3}}},
    }};
    TMyImage2 image(4, 4);
    image.SetOrigin(10, -20);
    image.SetUnit(7);
    for (const auto& a : axes) {
        image.Axes = a;
        for (const TPoint pixel : {TPoint{45, 34}, TPoint{-3, 0}, TPoint{10, -20}}) {
            // Going from pixel to world and back allows an exact comparison: the world values are
            // often fractions, such as 54 / 7 for pixel y 34, but the rounding in WorldToPixel
            // absorbs their small floating-point error.
            const WorldPoint world = image.PixelToWorld(pixel.X, pixel.Y);
            EXPECT_EQ(image.WorldToPixel(world.X, world.Y), pixel) << a[0][0] << " " << pixel.X << "," << pixel.Y;
        }
    }
}

TEST(MyImage2Test, ScaleAxesScalesTheTranslationToo)
{
    TMyImage2 image(4, 4);
    image.Axes = {{{1, 0, 3}, {0, 1, 5}}};
    image.ScaleAxes(2, -1);
    // Each factor multiplies a whole row, so 3 becomes 6 and 5 becomes -5. Zero times -1 is -0.0,
    // which compares equal to 0, so the sign of that zero does not matter here.
    EXPECT_EQ(image.Axes, (std::array<std::array<double, 3>, 2>{{{2, 0, 6}, {-0.0, -1, -5}}}));
    image.ResetAxes();
    EXPECT_EQ(image.Axes, (std::array<std::array<double, 3>, 2>{{{1, 0, 0}, {0, 1, 0}}}));
}

TEST(MyImage2Test, ShiftOriginOverflowChangesNothing)
{
    TMyImage2 image(4, 4);
    image.SetOrigin(INT_MAX - 1, 0);
    EXPECT_THROW(image.ShiftOrigin(2, 0), OverflowError);
    image.SetOrigin(0, -1);
    // -1 + INT_MIN is one below the range. The y sum fails, and the origin read next must still be
    // the (0, -1) set just before.
    EXPECT_THROW(image.ShiftOrigin(0, INT_MIN), OverflowError);
    EXPECT_EQ(image.OriginX, 0);
    EXPECT_EQ(image.OriginY, -1);
    image.ShiftOrigin(-3, 4);
    EXPECT_EQ(image.OriginX, -3);
    EXPECT_EQ(image.OriginY, 3);
}

TEST(MyImage2Test, PixelToWorldFailures)
{
    TMyImage2 image(4, 4);
    image.SetOrigin(INT_MIN, 0);
    // The distance from the origin is 1 - INT_MIN = 2147483649, too large for 32 bits.
    EXPECT_THROW(image.PixelToWorld(1, 0), OverflowError);
    image.SetOrigin(0, 0);
    image.SetUnit(0);
    EXPECT_THROW(image.PixelToWorld(1, 1), DivisionError);
    image.SetUnit(5);
    // The second row is twice the first, so the determinant is 1 * 4 - 2 * 2 = 0 and no inverse
    // exists.
    image.Axes = {{{1, 2, 0}, {2, 4, 0}}};
    EXPECT_THROW(image.PixelToWorld(1, 1), DivisionError);
}

// A point whose pixel does not fit 32 bits fails before anything is drawn.
TEST(MyImage2Test, UnmappablePointsDrawNothing)
{
    TMyImage2 image(20, 20);
    image.SetUnit(1);
    image.SetPenWidth(5);
    image.Canvas().MoveTo(3, 3);
    EXPECT_THROW(image.WorldToPixel(3e9, 0), OverflowError);
    // NaN has no integer value and raises the same error as a number out of range.
    EXPECT_THROW(image.WorldToPixel(0, std::nan("")), OverflowError);
    // In each of these calls just one coordinate is out of range, so the good points must not be
    // drawn or moved to before the bad one has been mapped. The pen still at (3, 3) shows that no
    // move took place.
    EXPECT_THROW(image.DrawLine(0, 0, 3e9, 0), OverflowError);
    EXPECT_THROW(image.LineToPoint(0, 3e9), OverflowError);
    EXPECT_THROW(image.DrawRectangle(-5, 5, -5, 3e9), OverflowError);
    EXPECT_THROW(image.FillRectangle(-5, 5, -3e9, 5), OverflowError);
    EXPECT_EQ(CountPixels(image.Canvas(), image.Canvas().ClipRect(), clWhite), 400);
    EXPECT_EQ(image.Canvas().PenPos(), (TPoint{3, 3}));
    EXPECT_EQ(image.Canvas().PenColor(), clBlack);
}

TEST(MyImage2Test, FillCanvasKeepsTheBrush)
{
    TMyImage2 image(3, 2);
    image.SetBrushColor(Light);
    // A clear brush would leave the raster unpainted, so the fill cannot depend on the current
    // style. Colour and style must both come back as they were.
    image.Canvas().SetBrushStyle(bsClear);
    image.FillCanvas(clOlive);
    EXPECT_EQ(CountPixels(image.Canvas(), image.Canvas().ClipRect(), clOlive), 6);
    EXPECT_EQ(image.Canvas().BrushColor(), Light);
    EXPECT_EQ(image.Canvas().BrushStyle(), bsClear);
    image.ClearCanvas();
    EXPECT_EQ(CountPixels(image.Canvas(), image.Canvas().ClipRect(), clWhite), 6);
}

// World unit 1 = 1 pixel, y upwards; the origin at pixel (10, 10).
class RectangleTest : public testing::Test {
protected:
    // The member initialiser builds the image before this body runs. On a 21 x 21 raster with the
    // origin at pixel 10, world -10 to 10 covers each side exactly.
    RectangleTest()
    {
        image.SetOrigin(10, 10);
        image.SetUnit(1);
    }
    const TCanvas& canvas() { return image.Canvas(); }

    TMyImage2 image{21, 21};
};

TEST_F(RectangleTest, DrawRectangleTakesBothXThenBothY)
{
    image.DrawRectangle(-4, 4, -2, 2);  // 8 wide, 4 high
    // The corners land on pixels 6..14 and 8..12 with both ends drawn, so 8 world units give 9
    // pixels. The window shows one more pixel on each side. Arguments read as two points would
    // give (-4, 4) to (-2, 2), a square of 2 by 2.
    EXPECT_EQ(Picture(canvas(), {5, 7, 16, 14}, clBlack),
              "...........\n.#########.\n.#.......#.\n.#.......#.\n.#.......#.\n.#########.\n...........\n");
}

TEST_F(RectangleTest, FillRectangleCoversLinesInsideAndLeavesNoTemporaryColour)
{
    image.SetPenWidth(1);
    image.DrawLine(0, -5, 0, 5);  // a black line the fill must not stop at
    image.SetPenWidth(5);
    image.SetBrushColor(Light);
    image.FillRectangle(-5, 5, -5, 5);
    const TRect outline{3, 3, 18, 18};  // 5 pixels either side of 5..15
    EXPECT_EQ(CountPixels(canvas(), canvas().ClipRect(), 0x00000003), 0);
    // The pen of 5 covers pixels 3..7 and 13..17, so the interior is 8..12. The earlier line
    // crosses it at x = 10; 25 brush pixels mean that the fill went over it.
    EXPECT_EQ(CountPixels(canvas(), {8, 8, 13, 13}, Light), 25);
    EXPECT_EQ(CountPixels(canvas(), {3, 8, 8, 13}, clBlack), 25);
    EXPECT_EQ(CountPixels(canvas(), outline, Light) + CountPixels(canvas(), outline, clBlack),
              15 * 15 - 4 * 1);  // the round nib leaves each outer corner pixel
    EXPECT_EQ(image.Canvas().PenColor(), clBlack);
}

TEST_F(RectangleTest, PaintRectangleFromBrushOutlinesInTheBrushColour)
{
    image.SetPenWidth(3);
    image.SetPenColor(clRed);
    image.SetBrushColor(Light);
    image.PaintRectangle(true, -5, 5, -5, 5);
    EXPECT_EQ(CountPixels(canvas(), canvas().ClipRect(), clRed), 0);
    // Light ^ 3 is the stop colour for an outline in the brush colour; none of it may be left
    // behind.
    EXPECT_EQ(CountPixels(canvas(), canvas().ClipRect(), Light ^ 3), 0);
    // A pen of 3 reaches one pixel beyond 5..15, which gives 4..16, 13 pixels a side. Unlike the
    // pen of 5, it fills the corners too.
    EXPECT_EQ(CountPixels(canvas(), {4, 4, 17, 17}, Light), 13 * 13);
    EXPECT_EQ(image.Canvas().PenColor(), clRed);
}

TEST_F(RectangleTest, FillAreaModes)
{
    image.DrawRectangle(-4, 4, -4, 4);
    image.SetBrushColor(Light);
    // World (8, 8) is pixel (18, 2), outside the outline at 6..14.
    image.FillArea(0, 8, 8);  // surface: the white outside the square
    EXPECT_EQ(canvas().Pixel(0, 0), Light);
    EXPECT_EQ(canvas().Pixel(10, 10), clWhite);
    image.SetBrushColor(clRed);
    image.FillArea(7, 0, 0);  // any mode but 1 is surface: the white inside
    EXPECT_EQ(canvas().Pixel(10, 10), clRed);
    EXPECT_EQ(canvas().Pixel(0, 0), Light);
    image.SetBrushColor(clBlue);
    // Border mode goes over the red whatever its colour and halts only at black, so the Light area
    // beyond the outline is not reached.
    image.FillArea(1, 0, 0);  // border: up to the black outline
    EXPECT_EQ(canvas().Pixel(10, 10), clBlue);
    EXPECT_EQ(canvas().Pixel(6, 6), clBlack);
    EXPECT_EQ(canvas().Pixel(0, 0), Light);
}

// The combined background and rectangle skips the background under the
// rectangle and the fill; the pixels must be those of the two steps, also
// for rectangles mostly or wholly beyond the raster, flat ones, pens of any
// width, a brush in the fill's stop colour, a clear brush, and a background
// in the stop colour.
TEST(MyImage2Test, FillCanvasAndRectangleMatchesFillCanvasThenFillRectangle)
{
    struct Case {
        double x1, x2, y1, y2;
        int pen;
        TColor brush;
        TBrushStyle style;
        TColor background;
    };
    // Tied to the clBlack pen set below: with another pen colour this would no longer be where the
    // fill stops, and the two cases that use it would lose their point.
    const TColor stop = clBlack ^ 3;
    // With the origin at pixel (25, 20) and unit 5, x = -4.2 ends at pixel 4 and -4.6 at pixel 2,
    // close to the left edge. x = 5 starts at pixel 50, one past the last column, where only the
    // pen's width can still reach the raster.
    for (const Case& c : {Case{-3, 3, -2, 2, 5, Light, bsSolid, clOlive}, Case{-9, -2, -1, 5, 3, Light, bsSolid, clOlive},
                          Case{-20, -4.2, -1, 1, 5, Light, bsSolid, clOlive}, Case{-20, -4.6, -1, 1, 2, Light, bsSolid, clOlive},
                          Case{-2, 2, 1, 1, 1, Light, bsSolid, clOlive}, Case{-2, 2, -1, 1, 1, Light, bsSolid, clOlive},
                          Case{-2, 2, -1, 1, 4, stop, bsSolid, clOlive}, Case{-2, 2, -1, 1, 3, Light, bsClear, clOlive},
                          Case{-2, 2, -1, 1, 3, Light, bsSolid, stop}, Case{5, 9, -1, 1, 3, Light, bsSolid, clOlive}}) {
        std::array<TMyImage2, 2> images{TMyImage2(50, 40), TMyImage2(50, 40)};
        for (TMyImage2& image : images) {
            image.SetUnit(5);
            image.SetPenWidth(c.pen);
            image.SetPenColor(clBlack);
            image.Canvas().SetBrushStyle(c.style);
            image.SetBrushColor(c.brush);
        }
        // images[0] takes the two separate steps and is the reference; images[1] gets the combined
        // call from the same settings.
        images[0].FillCanvas(c.background);
        images[0].FillRectangle(c.x1, c.x2, c.y1, c.y2);
        images[1].FillCanvasAndRectangle(c.background, c.x1, c.x2, c.y1, c.y2);
        EXPECT_EQ(FirstDifference(images[1].Canvas(), images[0].Canvas()), "") << c.x1 << " " << c.x2 << " pen " << c.pen;
    }
}

}  // namespace
}  // namespace qv::test
