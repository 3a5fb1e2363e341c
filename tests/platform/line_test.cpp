/*
 * Pins down, pixel by pixel, what TCanvas draws for a line. A LineCase holds two ends, a pen width
 * and the expected 7 x 7 picture; LineTest draws it on a new canvas and compares the picture as
 * text. Two further tests cover lines joined end to end and the pen colour.
 */
#include "platform/canvas.h"
#include "pixel_probe.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace qv::test {
namespace {

struct LineCase {
    const char* name;
    TPoint from;
    TPoint to;
    int width;
    // Rows run from top to bottom and end in a newline, the last one too, because Picture writes
    // them so.
    const char* picture;  // 7 x 7 pixels from (0, 0)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineCase; failures then show the case's name instead of its bytes.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTest, SetsExactlyThePenPixels)
{
    const LineCase& c = GetParam();
    TCanvas canvas(7, 7);
    canvas.SetPenWidth(c.width);
    canvas.MoveTo(c.from.X, c.from.Y);
    canvas.LineTo(c.to.X, c.to.Y);
    // No pen colour was set, so this relies on a new canvas drawing in black.
    EXPECT_EQ(Picture(canvas, {0, 0, 7, 7}, clBlack), c.picture);
    // The pen moves to the requested end even where that pixel is left out or lies outside the
    // raster, since the next LineTo starts from there.
    EXPECT_EQ(canvas.PenPos(), c.to);
}

// Case names become test names, so they must be unique and hold letters and digits. For the
// clipped cases, a 5-pixel pen reaches two pixels to either side: at x = 9 it covers 7 to 11 and
// misses the raster, at x = 8 it covers 6 to 10 and sets the last column.
INSTANTIATE_TEST_SUITE_P(
    Pens, LineTest,
    testing::Values(
        // A 1-pixel pen leaves out the end point, in every direction.
        LineCase{"ThinRight", {1, 3}, {5, 3}, 1, ".......\n.......\n.......\n.####..\n.......\n.......\n.......\n"},
        LineCase{"ThinLeft", {5, 3}, {1, 3}, 1, ".......\n.......\n.......\n..####.\n.......\n.......\n.......\n"},
        LineCase{"ThinDown", {3, 1}, {3, 5}, 1, ".......\n...#...\n...#...\n...#...\n...#...\n.......\n.......\n"},
        LineCase{"ThinUp", {3, 5}, {3, 1}, 1, ".......\n.......\n...#...\n...#...\n...#...\n...#...\n.......\n"},
        LineCase{"ThinDiagonal", {0, 0}, {4, 4}, 1, "#......\n.#.....\n..#....\n...#...\n.......\n.......\n.......\n"},
        LineCase{"ThinZeroLength", {3, 3}, {3, 3}, 1, ".......\n.......\n.......\n.......\n.......\n.......\n.......\n"},
        // Wider pens are centred on the line, with a round nib at both ends.
        LineCase{"ThreeAcross", {2, 3}, {4, 3}, 3, ".......\n.......\n.#####.\n.#####.\n.#####.\n.......\n.......\n"},
        LineCase{"FiveDown", {3, 2}, {3, 4}, 5, "..###..\n.#####.\n.#####.\n.#####.\n.#####.\n.#####.\n..###..\n"},
        LineCase{"FiveUpFromAboveTheRaster", {3, 4}, {3, -9}, 5,
                 ".#####.\n.#####.\n.#####.\n.#####.\n.#####.\n.#####.\n..###..\n"},
        LineCase{"FiveDot", {3, 3}, {3, 3}, 5, ".......\n..###..\n.#####.\n.#####.\n.#####.\n..###..\n.......\n"},
        LineCase{"TwoLeansUpLeft", {3, 3}, {4, 3}, 2, ".......\n.......\n..###..\n..###..\n.......\n.......\n.......\n"},
        LineCase{"TwoDownLeansLeft", {3, 3}, {3, 4}, 2, ".......\n.......\n..##...\n..##...\n..##...\n.......\n.......\n"},
        LineCase{"ThreeDiagonal", {2, 2}, {4, 4}, 3,
                 ".......\n.###...\n.####..\n.#####.\n..####.\n...###.\n.......\n"},
        // Clipped, never wrapped: the ends lie far outside the raster.
        LineCase{"FarAcross", {INT_MIN, 3}, {INT_MAX, 3}, 3, ".......\n.......\n#######\n#######\n#######\n.......\n.......\n"},
        LineCase{"JustOffTheRightEdge", {9, -100}, {9, 100}, 5, ".......\n.......\n.......\n.......\n.......\n.......\n.......\n"},
        LineCase{"EdgeOfTheNibOnTheRaster", {8, -100}, {8, 100}, 5,
                 "......#\n......#\n......#\n......#\n......#\n......#\n......#\n"},
        LineCase{"FarDiagonal", {-1000000000, -1000000000}, {1000000000, 1000000000}, 1,
                 "#......\n.#.....\n..#....\n...#...\n....#..\n.....#.\n......#\n"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// A thin line omits its end point, but the following line starts on it, so the corners are filled
// without a gap. The last line ends at (0, 0), which the first one has set.
TEST(LineTest, ConsecutiveLinesFormAClosedOutline)
{
    TCanvas canvas(5, 5);
    canvas.MoveTo(0, 0);
    for (const TPoint corner : {TPoint{0, 4}, TPoint{4, 4}, TPoint{4, 0}, TPoint{0, 0}})
        canvas.LineTo(corner.X, corner.Y);
    EXPECT_EQ(Picture(canvas, {0, 0, 5, 5}, clBlack), "#####\n#...#\n#...#\n#...#\n#####\n");
}

TEST(LineTest, DrawsInThePenColour)
{
    TCanvas canvas(3, 1);
    canvas.SetPenColor(0x00123456);
    canvas.MoveTo(0, 0);
    canvas.LineTo(2, 0);
    EXPECT_EQ(canvas.Pixel(0, 0), 0x00123456u);
    // The omitted end point keeps the white of a new canvas.
    EXPECT_EQ(canvas.Pixel(2, 0), clWhite);
}

}  // namespace
}  // namespace qv::test
