#include "ui/board_image_widget.h"

#include "platform/qt_raster.h"

#include <QMouseEvent>
#include <QPainter>

namespace qv {

namespace {

TMouseButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

TShiftState ShiftOf(const QMouseEvent& event)
{
    const Qt::KeyboardModifiers keys = event.modifiers();
    const Qt::MouseButtons buttons = event.buttons();
    const std::pair<bool, TShiftFlag> held[]{
        {bool(keys & Qt::ShiftModifier), ssShift},   {bool(keys & Qt::AltModifier), ssAlt},
        {bool(keys & Qt::ControlModifier), ssCtrl},  {bool(buttons & Qt::LeftButton), ssLeft},
        {bool(buttons & Qt::RightButton), ssRight}, {bool(buttons & Qt::MiddleButton), ssMiddle},
    };
    TShiftState shift;
    for (const auto& [down, flag] : held)
        if (down)
            shift.Include(flag);
    return shift;
}

}  // namespace

BoardImageWidget::BoardImageWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void BoardImageWidget::paintEvent(QPaintEvent*)
{
    if (image_ == nullptr)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, RasterOf(image_->Canvas()));
}

void BoardImageWidget::resizeEvent(QResizeEvent*)
{
    if (OnResize)
        OnResize();
}

void BoardImageWidget::mousePressEvent(QMouseEvent* event)
{
    if (image_ != nullptr)
        image_->MouseDown(ButtonOf(event->button()), ShiftOf(*event), event->position().toPoint().x(),
                          event->position().toPoint().y());
}

void BoardImageWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (image_ != nullptr)
        image_->MouseMove(ShiftOf(*event), event->position().toPoint().x(), event->position().toPoint().y());
}

void BoardImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button keeps the mouse until its release; the others
    // count only over the image.
    if (event->button() != Qt::LeftButton && !rect().contains(event->position().toPoint()))
        return;
    if (image_ != nullptr)
        image_->MouseUp(ButtonOf(event->button()), ShiftOf(*event), event->position().toPoint().x(),
                        event->position().toPoint().y());
}

}  // namespace qv
