#pragma once

#include "platform/image.h"

#include <QWidget>

#include <functional>

namespace qv {

// Shows the raster of the board's image control and hands it the mouse.
// Its own resizes are the window's resizes as the board sees them.
class BoardImageWidget : public QWidget {
    Q_OBJECT
public:
    explicit BoardImageWidget(QWidget* parent);

    void SetImage(TImage* image) { image_ = image; }
    // The raster shown, drawn for a screen of the given pixel ratio: ratio
    // times the widget's size where that is above 1. The image's own when
    // none is set.
    void SetRaster(const TCanvas* raster, double ratio)
    {
        raster_ = raster;
        rasterRatio_ = ratio;
    }
    const TCanvas* Raster() const { return raster_ != nullptr ? raster_ : image_ != nullptr ? &image_->Canvas() : nullptr; }
    // Also when the screen's pixel ratio is no longer the raster's, as on
    // a move to another screen.
    std::function<void()> OnResize;
    // Where the pointer comes in over the image, and that it has gone.
    std::function<void(int x, int y)> OnEnter;
    std::function<void()> OnLeave;
    // Whole wheel notches over the board, positive away from the user, and
    // where the pointer is.
    std::function<void(int notches, int x, int y)> OnWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TImage* image_ = nullptr;
    const TCanvas* raster_ = nullptr;
    double rasterRatio_ = 1;
    // Fine-grained wheels send parts of a notch; they add up to whole ones.
    int wheelRest_ = 0;
};

}  // namespace qv
