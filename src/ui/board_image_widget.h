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
    // Fine-grained wheels send parts of a notch; they add up to whole ones.
    int wheelRest_ = 0;
};

}  // namespace qv
