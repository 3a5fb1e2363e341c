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
    std::function<void()> OnLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TImage* image_ = nullptr;
};

}  // namespace qv
