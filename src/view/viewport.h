#pragma once

#include "model/board.h"
#include "platform/graphics_types.h"
#include "platform/mouse.h"
#include "platform/scroll_code.h"
#include "view/my_image2.h"

namespace qv {

// The controls that move with the view: the zoom track bar, the two scroll
// bars, and the two pictures the view asks for.
class ViewControls {
public:
    virtual ~ViewControls() = default;
    virtual int TrackBarPosition() const = 0;
    // Clamps into the track bar's range; a real change raises its change
    // event, which comes back as Viewport::TrackBarUnitChange.
    virtual void SetTrackBarPosition(int position) = 0;
    // Tate runs -rows..rows, Yoko -cols..cols.
    virtual void SetScrollRanges(int rows, int cols) = 0;
    virtual int ScrollTatePosition() const = 0;
    virtual int ScrollYokoPosition() const = 0;
    // Both clamp into their ranges.
    virtual void SetScrollPositions(int tate, int yoko) = 0;
    virtual void DrawFrame() = 0;
    virtual void DrawBoard() = 0;
};

enum class ArrowKey { None, Left, Right, Up, Down };

// The zoom track bar's range, in pixels per world unit.
inline constexpr int SmallestZoom = 3;
inline constexpr int LargestZoom = 40;

// Which part of the board shows and how large. World y grows downwards on
// the board surface, so world (x, y) is at pixel (OriginX + Unit x, OriginY + Unit y).
class Viewport {
public:
    Viewport(const Board& board, TMyImage2& image, ViewControls& controls)
        : board_(board), image_(image), controls_(controls)
    {
    }

    bool Panning = false;
    bool KeyPanned = false;
    TPoint PanLast;
    WorldPoint ViewCentre;
    TPoint PixelCentre;

    void SyncScrollBars();
    void PanTo(double x, double y);
    void FitBoard();
    void TrackBarUnitChange();
    void ScrollBarTateScroll(ScrollCode code);
    void FormKeyDown(ArrowKey key, TShiftState shift);
    void FormKeyUp();
    // The drag branch of the board's pointer handlers: true when the event
    // belonged to a drag of the view and nothing else may act on it.
    bool DragMouseDown(TShiftState shift, int x, int y);
    bool DragMouseMove(int x, int y);
    bool DragMouseUp();
    // Zooms to unit, clamped into the track bar's range, keeping the world
    // point under pixel where it is; the track bar follows.
    void ZoomAround(TPoint pixel, int unit);
    // After the surface has taken its new size.
    void FormResize();
    void CentrePixel() { PixelCentre = {image_.Width() / 2, image_.Height() / 2}; }

private:
    // Shifts the origin so that the view centre, now at pixel p, is at PixelCentre.
    void ReturnToPixelCentre(TPoint p);

    const Board& board_;
    TMyImage2& image_;
    ViewControls& controls_;
};

}  // namespace qv
