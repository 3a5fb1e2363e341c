#include "platform/canvas.h"
#include "pixel_probe.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace qv::test {
namespace {

constexpr TColor Ink = 0x00000001;    // almost black: must not count as black
constexpr TColor Paint = 0x00FFFFC0;

// One character per pixel: '#' black, 'i' Ink, 'p' Paint, '.' white.
void Draw(TCanvas& canvas, const std::vector<std::string>& rows)
{
    for (int y = 0; y < int(rows.size()); ++y) {
        for (int x = 0; x < int(rows[y].size()); ++x) {
            const char c = rows[y][x];
            canvas.SetBrushColor(c == '#' ? clBlack : c == 'i' ? Ink : c == 'p' ? Paint : clWhite);
            canvas.FillRect({x, y, x + 1, y + 1});
        }
    }
}

std::string Painted(const TCanvas& canvas)
{
    return Picture(canvas, canvas.ClipRect(), Paint);
}

struct FillCase {
    const char* name;
    std::vector<std::string> before;
    TPoint start;
    TColor colour;
    TFillStyle style;
    const char* painted;
};

void PrintTo(const FillCase& c, std::ostream* out)
{
    *out << c.name;
}

class FloodFillTest : public testing::TestWithParam<FillCase> {};

TEST_P(FloodFillTest, PaintsTheRegion)
{
    const FillCase& c = GetParam();
    TCanvas canvas(int(c.before[0].size()), int(c.before.size()));
    Draw(canvas, c.before);
    canvas.SetBrushColor(Paint);
    canvas.FloodFill(c.start.X, c.start.Y, c.colour, c.style);
    EXPECT_EQ(Painted(canvas), c.painted);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FloodFillTest,
    testing::Values(
        // Surface: the white region around the start; black and near-black both stop it.
        FillCase{"SurfaceStopsAtOtherColours", {"..#..", "..#..", "iii..", "....."}, {0, 0}, clWhite, fsSurface,
                 "##...\n##...\n.....\n.....\n"},
        // Four-way: a diagonal step is no connection.
        FillCase{"SurfaceIsFourWay", {".#...", "#....", "....."}, {0, 0}, clWhite, fsSurface, "#....\n.....\n.....\n"},
        FillCase{"SurfaceStartOfAnotherColour", {"i....", "....."}, {0, 0}, clWhite, fsSurface, ".....\n.....\n"},
        // Border: everything up to black, whatever it holds, including pixels
        // already of the fill colour and the ink of an old digit; near-black is no border.
        FillCase{"BorderCoversOldDigits", {"#####..", "#.p.#..", "#ipi#..", "#####..", "......."}, {1, 1}, clBlack,
                 fsBorder, ".......\n.###...\n.###...\n.......\n.......\n"},
        FillCase{"BorderRunsAroundAWall", {"..#..", "..#..", "....."}, {0, 0}, clBlack, fsBorder,
                 "##.##\n##.##\n#####\n"},
        FillCase{"BorderIsFourWay", {".#.", "#..", "..."}, {0, 0}, clBlack, fsBorder, "#..\n...\n...\n"},
        FillCase{"BorderStartOnTheBorder", {"#..", "..."}, {0, 0}, clBlack, fsBorder, "...\n...\n"},
        // The whole raster: the fill ends at its edges.
        FillCase{"BorderFillsTheRaster", {"...", "..."}, {1, 1}, clBlack, fsBorder, "###\n###\n"},
        // A region shaped as a box is filled at once, but only when it is one:
        // a gap in its sides, a border pixel inside, the raster's edge as a
        // side, open corners (no four-way way out).
        FillCase{"BoxWithAGapLeaks", {"#####.", "#...#.", "#.....", "#####."}, {1, 1}, clBlack, fsBorder,
                 ".....#\n.###.#\n.#####\n.....#\n"},
        FillCase{"BoxWithABorderPixelInside", {"#####", "#...#", "#.#.#", "#...#", "#####"}, {1, 1}, clBlack, fsBorder,
                 ".....\n.###.\n.#.#.\n.###.\n.....\n"},
        FillCase{"BoxAtTheRastersEdge", {"...#", "...#", "####"}, {0, 0}, clBlack, fsBorder, "###.\n###.\n....\n"},
        FillCase{"BoxWithOpenCorners", {".###.", "#...#", "#.p.#", ".###."}, {1, 1}, clBlack, fsBorder,
                 ".....\n.###.\n.###.\n.....\n"},
        FillCase{"BoxAlreadyFilled", {"###", "#p#", "###"}, {1, 1}, clBlack, fsBorder, "...\n.#.\n...\n"},
        // Border colour and fill colour the same: filled pixels stop the fill themselves.
        FillCase{"BorderInTheFillColour", {"..p..", "..p..", "....."}, {0, 0}, Paint, fsBorder,
                 "#####\n#####\n#####\n"}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(FloodFillTest, StartOutsideTheRasterFillsNothing)
{
    TCanvas canvas(3, 3);
    canvas.SetBrushColor(Paint);
    for (const TPoint start : {TPoint{-1, 0}, TPoint{0, -1}, TPoint{3, 0}, TPoint{0, 3}}) {
        canvas.FloodFill(start.X, start.Y, clBlack, fsBorder);
        canvas.FloodFill(start.X, start.Y, clWhite, fsSurface);
    }
    EXPECT_EQ(CountPixels(canvas, canvas.ClipRect(), Paint), 0);
}

TEST(FloodFillTest, ClearBrushFillsNothing)
{
    TCanvas canvas(3, 3);
    canvas.SetBrushColor(Paint);
    canvas.SetBrushStyle(bsClear);
    canvas.FloodFill(1, 1, clBlack, fsBorder);
    EXPECT_EQ(CountPixels(canvas, canvas.ClipRect(), Paint), 0);
}

// Many fills in a row must not remember which pixels an earlier fill took.
TEST(FloodFillTest, RepeatedBorderFillsEachCoverTheRegion)
{
    TCanvas canvas(4, 1);
    for (int round = 0; round < 1000; ++round) {
        const TColor colour = round % 2 == 0 ? Paint : Ink;
        canvas.SetBrushColor(colour);
        canvas.FloodFill(0, 0, clBlack, fsBorder);
        ASSERT_EQ(CountPixels(canvas, canvas.ClipRect(), colour), 4) << "round " << round;
    }
}

}  // namespace
}  // namespace qv::test
