// Run with QT_SCALE_FACTOR=2: a screen of two device pixels to a pixel.

#include "form_fixture.h"

#include <set>

namespace qv::test {
namespace {

constexpr double Ratio = 2;
constexpr int Zoom = 20;   // thin lines 1 pixel wide, thick 5, at ratio 1

class DensityTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_EQ(form->BoardImageHost->devicePixelRatioF(), Ratio) << "run with QT_SCALE_FACTOR=2";
        form->TrackBarUnit->setValue(Zoom);
        raster = form->BoardImageHost->Raster();
    }

    // The device pixel under a world point.
    TPoint DevicePixel(double x, double y) const
    {
        const TPoint p = form->BoardImage->WorldToPixel(x, y);
        return {int(p.X * Ratio), int(p.Y * Ratio)};
    }

    // Whether the square of the given side about a device pixel lies on the raster.
    bool OnRaster(TPoint p, int reach) const
    {
        return p.X >= reach && p.Y >= reach && p.X + reach < raster->Width() && p.Y + reach < raster->Height();
    }

    // The black pixels in a column through a point, up and down from it.
    static int BlackRun(const TCanvas& canvas, TPoint p)
    {
        int top = p.Y;
        int bottom = p.Y;
        while (canvas.Pixel(p.X, top - 1) == clBlack)
            --top;
        while (canvas.Pixel(p.X, bottom + 1) == clBlack)
            ++bottom;
        return canvas.Pixel(p.X, p.Y) == clBlack ? bottom - top + 1 : 0;
    }

    // The rows of the rectangle that hold a number's ink, told apart by
    // where the ink is: a board scaled up repeats its rows.
    static std::size_t DistinctInkRows(const TCanvas& canvas, TRect rect)
    {
        std::set<std::string> rows;
        for (int y = rect.Top; y < rect.Bottom; ++y) {
            std::string row;
            for (int x = rect.Left; x < rect.Right; ++x)
                row += canvas.Pixel(x, y) == clBlue || canvas.Pixel(x, y) == clRed ? '#' : '.';
            if (row.find('#') != std::string::npos)
                rows.insert(row);
        }
        return rows.size();
    }

    const TCanvas* raster = nullptr;
};

TEST_F(DensityTest, LinesAreRatioTimesTheirWidthInDevicePixels)
{
    ASSERT_EQ(raster->Width(), int(form->BoardImageHost->width() * Ratio));
    ASSERT_EQ(raster->Height(), int(form->BoardImageHost->height() * Ratio));
    const Board& b = board();
    int thick = 0;
    int thin = 0;
    // The middle of each inner horizontal edge, where no other line crosses.
    for (int i = 2; i < 2 * b.RowCount; i += 2) {
        for (int j = 1; j < 2 * b.ColCount; j += 2) {
            const TPoint middle = DevicePixel(j - b.ColCount, i - b.RowCount);
            if (!OnRaster(middle, 20))
                continue;
            const int run = BlackRun(*raster, middle);
            if (b.BoardGrid[i][j].Style == 2) {
                EXPECT_EQ(run, int(5 * Ratio)) << i << ", " << j;
                ++thick;
            } else {
                EXPECT_EQ(run, int(1 * Ratio)) << i << ", " << j;
                ++thin;
            }
        }
    }
    EXPECT_GT(thick, 0);
    EXPECT_GT(thin, 0);
}

TEST_F(DensityTest, DigitsHaveTheScreensOwnDetail)
{
    // The same board at ratio 1: a surface of the window's pixels with the view's transform.
    const TMyImage& view = *form->BoardImage;
    TMyImage plain(view.Width(), view.Height());
    plain.SetOrigin(view.OriginX, view.OriginY);
    plain.SetUnit(view.Unit);
    plain.Axes = view.Axes;
    plain.SetFontSize(view.Canvas().FontSize());
    BoardRenderer(board(), plain).DrawBoard();

    const Board& b = board();
    int digits = 0;
    for (int r = 1; r <= b.RowCount; ++r) {
        for (int c = 1; c <= b.ColCount; ++c) {
            if (b.Cell(r, c).Number == 0)
                continue;
            const TPoint corner = form->BoardImage->WorldToPixel(2 * c - 2 - b.ColCount, 2 * r - 2 - b.RowCount);
            const int side = 2 * Zoom;
            if (!OnRaster(DevicePixel(2 * c - 1 - b.ColCount, 2 * r - 1 - b.RowCount), int(side * Ratio)))
                continue;
            const std::size_t atOne = DistinctInkRows(plain.Canvas(), {corner.X, corner.Y, corner.X + side, corner.Y + side});
            const TRect dense{int(corner.X * Ratio), int(corner.Y * Ratio), int((corner.X + side) * Ratio),
                              int((corner.Y + side) * Ratio)};
            EXPECT_GT(atOne, 0u);
            EXPECT_GT(DistinctInkRows(*raster, dense), atOne + atOne / 2) << r << ", " << c;
            ++digits;
        }
    }
    EXPECT_GT(digits, 0);
}

}  // namespace
}  // namespace qv::test
