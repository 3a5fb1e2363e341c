/*
 * Keeps the image's origin and unit, the world point at the middle of the window and the controls'
 * positions in step. Panning, scrolling and resizing move the origin in whole pixels, after which
 * SyncScrollBars reads the centre back from it. Zooming goes through the track bar instead, whose
 * change event leads to TrackBarUnitChange. The origin is worked out from PixelCentre, so
 * CentrePixel must have run for the current window size first.
 */
#include "view/viewport.h"
#include "view/pixel_math.h"

#include <algorithm>

namespace qv {

void Viewport::SyncScrollBars()
{
    ViewCentre = image_.PixelToWorld(PixelCentre.X, PixelCentre.Y);
    controls_.SetScrollPositions(RoundToInt32(ViewCentre.Y), RoundToInt32(ViewCentre.X));
}

void Viewport::PanTo(double x, double y)
{
    // The same range as the scroll bars have: with 9 columns the centre stays within -9..9.
    x = std::clamp(x, -double(board_.ColCount), double(board_.ColCount));
    y = std::clamp(y, -double(board_.RowCount), double(board_.RowCount));
    // Solves pixel = origin + Unit * world for the origin: with PixelCentre.X 200, Unit 20 and x 3
    // it is 140, and world 3 lands on pixel 200.
    image_.SetOrigin(RoundToInt32(PixelCentre.X - image_.Unit * x), RoundToInt32(PixelCentre.Y - image_.Unit * y));
    SyncScrollBars();
    controls_.DrawFrame();
}

void Viewport::FitBoard()
{
    image_.ClearCanvas();
    // The board is 2 * RowCount units high and the 2 more leave a margin: 400 pixels and 9 rows
    // give 400 / 20 = 20.
    const int a = image_.Height() / (2 * board_.RowCount + 2);
    const int b = image_.Width() / (2 * board_.ColCount + 2);
    // Ranges go first, because the positions are clamped into them.
    controls_.SetScrollRanges(board_.RowCount, board_.ColCount);
    controls_.SetScrollPositions(0, 0);
    ViewCentre = {0, 0};
    const int before = controls_.TrackBarPosition();
    controls_.SetTrackBarPosition(std::min(a, b));
    // An unchanged track bar raises no change event; the zoom, the font and
    // the centring must still follow the new board.
    if (controls_.TrackBarPosition() == before)
        TrackBarUnitChange();
}

void Viewport::TrackBarUnitChange()
{
    image_.SetUnit(controls_.TrackBarPosition());
    image_.SetFontSize(image_.Unit);
    // The new unit has moved the old centre to another pixel, so this must follow SetUnit.
    ReturnToPixelCentre(image_.WorldToPixel(ViewCentre.X, ViewCentre.Y));
    controls_.DrawBoard();
}

void Viewport::ZoomAround(TPoint pixel, int unit)
{
    unit = std::clamp(unit, SmallestZoom, LargestZoom);
    if (unit == controls_.TrackBarPosition())
        return;
    // The track bar's change centres ViewCentre under the new unit, so
    // ViewCentre goes where it must stand for the point to stay put.
    const WorldPoint under = image_.PixelToWorld(pixel.X, pixel.Y);
    // With PixelCentre.X 200, pixel.X 300, under.X 5 and unit 40 the centre becomes 2.5, and 5 is
    // again 100 pixels right of it.
    ViewCentre = {under.X + double(PixelCentre.X - pixel.X) / unit, under.Y + double(PixelCentre.Y - pixel.Y) / unit};
    controls_.SetTrackBarPosition(unit);
}

void Viewport::ScrollBarTateScroll(ScrollCode code)
{
    if (code != scEndScroll)
        return;
    image_.SetOrigin(PixelCentre.X - controls_.ScrollYokoPosition() * image_.Unit,
                     PixelCentre.Y - controls_.ScrollTatePosition() * image_.Unit);
    SyncScrollBars();
    controls_.DrawBoard();
}

void Viewport::FormKeyDown(ArrowKey key, TShiftState shift)
{
    double dx = 0;
    double dy = 0;
    switch (key) {
    // The steps move the picture, so PanTo gets them subtracted: Left takes the centre 2 units
    // left, or 20 with Shift.
    case ArrowKey::Left: dx = 2; break;
    case ArrowKey::Right: dx = -2; break;
    case ArrowKey::Up: dy = 2; break;
    case ArrowKey::Down: dy = -2; break;
    case ArrowKey::None: break;
    }
    if (shift.Contains(ssShift)) {
        dx *= 10;
        dy *= 10;
    }
    if (dx != 0 || dy != 0) {
        PanTo(ViewCentre.X - dx, ViewCentre.Y - dy);
        KeyPanned = true;
    }
}

void Viewport::FormKeyUp()
{
    if (KeyPanned)
        controls_.DrawBoard();
    KeyPanned = false;
}

bool Viewport::DragMouseDown(TShiftState shift, int x, int y)
{
    if (!shift.Contains(ssCtrl))
        return false;
    Panning = true;
    PanLast = {x, y};
    return true;
}

bool Viewport::DragMouseMove(int x, int y)
{
    if (!Panning)
        return false;
    // The centre moves against the pointer: 40 pixels to the right at Unit 20 take it 2 units
    // left.
    PanTo(ViewCentre.X - double(x - PanLast.X) / image_.Unit, ViewCentre.Y - double(y - PanLast.Y) / image_.Unit);
    PanLast = {x, y};
    return true;
}

bool Viewport::DragMouseUp()
{
    if (!Panning)
        return false;
    Panning = false;
    controls_.DrawBoard();
    return true;
}

void Viewport::FormResize()
{
    const TPoint p = image_.WorldToPixel(ViewCentre.X, ViewCentre.Y);
    CentrePixel();
    ReturnToPixelCentre(p);
    controls_.DrawBoard();
}

void Viewport::ReturnToPixelCentre(TPoint p)
{
    image_.ShiftOrigin(PixelCentre.X - p.X, PixelCentre.Y - p.Y);
    SyncScrollBars();
}

}  // namespace qv
