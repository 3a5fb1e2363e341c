/*
 * Checks text output of TCanvas: the size of a text, the box and ink it puts on the raster,
 * clipping and the effect of font settings. The fixture sets a red font on a solid pale brush, so
 * ink, box and untouched white canvas can be told apart by colour. Most tests draw with TextOut,
 * work out the covered box with BoxAt and count or compare pixels there; two compare against Qt's
 * own metrics and drawing.
 */
#include "platform/canvas.h"
#include "platform/qt_raster.h"
#include "pixel_probe.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Blue is the high byte and red the low one, so this is red C0, green FF, blue FF, the same colour
// that the comparison with Qt fills in as QColor(0xC0, 0xFF, 0xFF).
constexpr TColor Back = 0x00FFFFC0;

class TextTest : public testing::Test {
protected:
    TextTest()
    {
        canvas.SetFontSize(24);
        canvas.SetFontColor(clRed);
        canvas.SetBrushColor(Back);
        canvas.SetBrushStyle(bsSolid);
    }

    // Measures with the font set at the time of the call, so it has to be called before the style
    // or size is changed again.
    TRect BoxAt(int x, int y, const std::string& text) const
    {
        return {x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(text)};
    }

    TCanvas canvas{120, 60};
};

TEST_F(TextTest, SizesArePointsAtNinetySixPerInch)
{
    // 12 points are 12 * 96 / 72 = 16 pixels.
    canvas.SetFontSize(12);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(16);
    EXPECT_EQ(canvas.TextHeight("8"), QFontMetrics(font).height());
    EXPECT_EQ(canvas.TextWidth("88"), QFontMetrics(font).horizontalAdvance(QStringLiteral("88")));
}

// Copying the cached ink gives exactly what Qt draws straight onto an
// opaque box of the brush colour.
TEST_F(TextTest, CachedTextIsWhatQtDraws)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(32);  // 24 points
    font.setBold(true);
    font.setUnderline(true);
    // Without smoothing, a pixel is either pure ink or pure background, which an exact comparison
    // needs.
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    QImage expected(metrics.horizontalAdvance(QStringLiteral("12")), metrics.height(), QImage::Format_RGB32);
    expected.fill(QColor(0xC0, 0xFF, 0xFF));
    {
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(QColor(0xFF, 0, 0));
        painter.drawText(0, metrics.ascent(), QStringLiteral("12"));
    }
    canvas.SetFontStyle({fsBold, fsUnderline});
    canvas.TextOut(3, 2, "12");
    // Drawn a second time at the same place so that a copy from the cache is what gets compared.
    canvas.TextOut(3, 2, "12");
    // The sizes must agree first, or the loop would compare pixels outside the text.
    ASSERT_EQ(canvas.TextWidth("12"), expected.width());
    ASSERT_EQ(canvas.TextHeight("12"), expected.height());
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            differing += RasterOf(canvas).pixel(3 + x, 2 + y) == expected.pixel(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

TEST_F(TextTest, OpaqueBoxStartsAtThePoint)
{
    canvas.TextOut(10, 5, "14");
    const TRect box = BoxAt(10, 5, "14");
    const int area = (box.Right - box.Left) * (box.Bottom - box.Top);
    const int ink = CountPixels(canvas, box, clRed);
    EXPECT_GT(ink, 0);
    // Ink and brush colour together fill the box: no pixel is left white and none has a blended
    // shade.
    EXPECT_EQ(ink + CountPixels(canvas, box, Back), area);
    // Nothing left of, above, right of or below the box.
    EXPECT_EQ(CountPixels(canvas, {0, 0, 120, 5}, Back) + CountPixels(canvas, {0, 0, 120, 5}, clRed), 0);
    EXPECT_EQ(CountPixels(canvas, {0, 0, 10, 60}, Back) + CountPixels(canvas, {0, 0, 10, 60}, clRed), 0);
    EXPECT_EQ(CountPixels(canvas, {box.Right, 0, 120, 60}, clWhite), (120 - box.Right) * 60);
    EXPECT_EQ(CountPixels(canvas, {0, box.Bottom, 120, 60}, clWhite), 120 * (60 - box.Bottom));
}

TEST_F(TextTest, ClearBrushLeavesTheBackground)
{
    canvas.SetBrushStyle(bsClear);
    canvas.TextOut(10, 5, "14");
    const TRect box = BoxAt(10, 5, "14");
    EXPECT_EQ(CountPixels(canvas, box, Back), 0);
    EXPECT_GT(CountPixels(canvas, box, clRed), 0);
}

TEST_F(TextTest, TextPartlyOutsideIsClipped)
{
    // The text starts five pixels beyond the top left corner, so its box still covers (0, 0); the
    // next one runs over the opposite corner and covers (119, 59). Whether a corner is ink or box
    // depends on the glyph, so both colours pass.
    canvas.TextOut(-5, -5, "14");
    canvas.TextOut(110, 50, "14");
    EXPECT_EQ(canvas.Pixel(0, 0) == Back || canvas.Pixel(0, 0) == clRed, true);
    EXPECT_EQ(canvas.Pixel(119, 59) == Back || canvas.Pixel(119, 59) == clRed, true);
}

TEST_F(TextTest, EmptyTextDrawsNothing)
{
    canvas.TextOut(10, 5, "");
    EXPECT_EQ(canvas.TextWidth(""), 0);
    EXPECT_EQ(CountPixels(canvas, canvas.ClipRect(), clWhite), 120 * 60);
}

// The same text, font and colours give the same pixels, whatever was drawn
// in between; another colour or style gives other pixels.
TEST_F(TextTest, RepeatedTextIsPixelForPixelTheSame)
{
    canvas.TextOut(0, 0, "7");
    const std::string first = Picture(canvas, BoxAt(0, 0, "7"), clRed);
    canvas.SetFontColor(clBlue);
    canvas.SetFontStyle({fsBold});
    canvas.TextOut(0, 0, "7");
    // The bold text's opaque box has painted over the earlier red ink.
    EXPECT_EQ(CountPixels(canvas, BoxAt(0, 0, "7"), clRed), 0);
    const std::string bold = Picture(canvas, BoxAt(0, 0, "7"), clBlue);
    canvas.SetFontColor(clRed);
    canvas.SetFontStyle({});
    canvas.TextOut(50, 20, "7");
    // Picture marks ink by position within the box, so the text can be compared although it now
    // stands at (50, 20).
    EXPECT_EQ(Picture(canvas, BoxAt(50, 20, "7"), clRed), first);
    EXPECT_NE(bold, first);
}

TEST_F(TextTest, UnderlineAddsARowOfInk)
{
    // Length of the longest unbroken horizontal stretch of red in the box; an underline shows up
    // as a run nearly as wide as the text.
    const auto longestRun = [this](const TRect& box) {
        int longest = 0;
        for (int y = box.Top; y < box.Bottom; ++y) {
            int run = 0;
            for (int x = box.Left; x < box.Right; ++x) {
                run = canvas.Pixel(x, y) == clRed ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return longest;
    };
    canvas.TextOut(0, 0, "11");
    const int plain = longestRun(BoxAt(0, 0, "11"));
    canvas.SetFontStyle({fsBold, fsUnderline});
    canvas.TextOut(50, 0, "11");
    const TRect box = BoxAt(50, 0, "11");
    // Up to two pixels of the width may lack the line.
    EXPECT_GE(longestRun(box), box.Right - box.Left - 2);
    EXPECT_LT(plain, longestRun(box));
}

TEST_F(TextTest, FixedPitchFaceHasEqualDigitAndLetterWidths)
{
    canvas.SetFontPitch(fpFixed);
    EXPECT_EQ(canvas.TextWidth("1"), canvas.TextWidth("W"));
    canvas.SetFontPitch(fpDefault);
    EXPECT_NE(canvas.TextWidth("1"), canvas.TextWidth("W"));
}

}  // namespace
}  // namespace qv::test
