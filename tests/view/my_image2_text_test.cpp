/*
 * Checks where a text box lands relative to a world point, with alignment codes given directly or
 * chosen from the signs of the offsets. The fixture makes the box stand out from a white raster; a
 * test writes the text, DrawnBox finds the painted pixels, and PlaceCase works out the expected
 * place from the measured text size. Measuring and writing must use the same font, so the font
 * size is set once, in the fixture.
 */
#include "model/errors.h"
#include "view/my_image2.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace qv::test {
namespace {

constexpr TColor Light = 0x00FFFFC0;

// The opaque text box is the only thing on a white raster, so its place is
// the bounding box of the pixels that are not white.
TRect DrawnBox(const TCanvas& canvas)
{
    // Starts inside out, so the first painted pixel replaces all four sides. If nothing is painted
    // it is returned unchanged, and Left == INT_MAX then marks an empty canvas. Right and Bottom
    // end one past the last pixel.
    TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.Pixel(x, y) == clWhite)
                continue;
            box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                   std::max(box.Bottom, y + 1)};
        }
    }
    return box;
}

// Positive dx moves the box right and positive dy moves it up, hence + dx but - dy. Any other code
// letter centres, and w / 2 drops the half: a box 15 wide starts 7 pixels left of the point.
struct PlaceCase {
    char horizontal;
    char vertical;
    int dx;
    int dy;
    // Expected top-left corner from the point (100, 50), the box being w x h.
    int left(int w) const
    {
        switch (horizontal) {
        case 'L': case 'l': return 100 + dx;
        case 'R': case 'r': return 100 - w + dx;
        default: return 100 - w / 2 + dx;
        }
    }
    int top(int h) const
    {
        switch (vertical) {
        case 'B': case 'b': return 50 - h - dy;
        case 'T': case 't': return 50 - dy;
        default: return 50 - h / 2 - dy;
        }
    }
};

void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.horizontal << c.vertical << " " << c.dx << "," << c.dy;
}

class WriteTextTest : public testing::TestWithParam<PlaceCase> {
protected:
    // World (0, 0) is pixel (100, 50), the point PlaceCase counts from. The Light brush makes the
    // whole box differ from white, not just the glyphs.
    WriteTextTest()
    {
        image.SetOrigin(100, 50);
        image.SetUnit(10);
        image.SetFontSize(15);
        image.SetBrushColor(Light);
        image.SetFontColor(clRed);
    }
    TRect Expected(const PlaceCase& c)
    {
        const int w = image.Canvas().TextWidth(Text);
        const int h = image.Canvas().TextHeight(Text);
        return {c.left(w), c.top(h), c.left(w) + w, c.top(h) + h};
    }

    static constexpr const char* Text = "13";
    TMyImage2 image{200, 100};
};

TEST_P(WriteTextTest, PlacesTheBoxByCodesAndOffsets)
{
    const PlaceCase& c = GetParam();
    image.WriteText(0, 0, c.horizontal, c.vertical, c.dx, c.dy, Text);
    EXPECT_EQ(DrawnBox(image.Canvas()), Expected(c));
}

INSTANTIATE_TEST_SUITE_P(Codes, WriteTextTest,
                         testing::Values(PlaceCase{'L', 'T', 0, 0}, PlaceCase{'R', 'B', 0, 0},
                                         PlaceCase{'C', 'C', 0, 0}, PlaceCase{'l', 't', 3, 4},
                                         PlaceCase{'r', 'b', -3, -4}, PlaceCase{'x', '?', 7, -7},
                                         PlaceCase{'L', 'B', 5, 5}));

// Beside a point: the side follows each offset's sign; zero centres.
TEST_F(WriteTextTest, WriteTextBesideChoosesTheCodesFromTheSigns)
{
    // GetParam has no value in a TEST_F, so each row carries the PlaceCase that its offsets must
    // be equivalent to.
    const struct {
        int dx;
        int dy;
        PlaceCase same;
    } cases[] = {
        {0, 0, {'C', 'C', 0, 0}},
        {5, -5, {'L', 'T', 5, -5}},
        {-5, 5, {'R', 'B', -5, 5}},
        {0, 2, {'C', 'B', 0, 2}},
    };
    for (const auto& c : cases) {
        // Without this, DrawnBox would join the new box with the one before.
        image.ClearCanvas();
        image.WriteTextBeside(0, 0, c.dx, c.dy, Text);
        EXPECT_EQ(DrawnBox(image.Canvas()), Expected(c.same)) << c.dx << "," << c.dy;
    }
    // dx = 5, dy = -5: the left edge 5 pixels right of the point, the top 5 below it.
    image.ClearCanvas();
    image.WriteTextBeside(0, 0, 5, -5, Text);
    EXPECT_EQ(DrawnBox(image.Canvas()).Left, 105);
    EXPECT_EQ(DrawnBox(image.Canvas()).Top, 55);
}

TEST_F(WriteTextTest, PositionOverflowDrawsNothing)
{
    image.SetOrigin(INT_MAX - 1, 50);
    // INT_MAX - 1 + 10 passes the upper end of the range. In the second call dy is subtracted, and
    // INT_MIN + 1 - 10 passes the lower end.
    EXPECT_THROW(image.WriteText(0, 0, 'L', 'T', 10, 0, Text), OverflowError);
    image.SetOrigin(100, INT_MIN + 1);
    EXPECT_THROW(image.WriteText(0, 0, 'L', 'T', 0, 10, Text), OverflowError);
    EXPECT_EQ(DrawnBox(image.Canvas()).Left, INT_MAX);
}

}  // namespace
}  // namespace qv::test
