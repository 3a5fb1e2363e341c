#pragma once

#include "platform/canvas.h"
#include "platform/mouse.h"

#include <functional>

namespace qv {

// The image control: a raster of the control's size, drawn through its
// canvas, and the three mouse events. The window that shows the raster
// passes its mouse events in through MouseDown, MouseMove and MouseUp.
class TImage {
public:
    using TMouseEvent = std::function<void(TMouseButton button, TShiftState shift, int x, int y)>;
    using TMouseMoveEvent = std::function<void(TShiftState shift, int x, int y)>;

    TImage(int width, int height) : canvas_(width, height) {}

    int Width() const { return canvas_.Width(); }
    int Height() const { return canvas_.Height(); }
    // The raster follows the control's size; see TCanvas::SetSize.
    void SetSize(int width, int height) { canvas_.SetSize(width, height); }

    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y)
    {
        if (OnMouseDown)
            OnMouseDown(button, shift, x, y);
    }
    void MouseMove(TShiftState shift, int x, int y)
    {
        if (OnMouseMove)
            OnMouseMove(shift, x, y);
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y)
    {
        if (OnMouseUp)
            OnMouseUp(button, shift, x, y);
    }

private:
    TCanvas canvas_;
};

}  // namespace qv
