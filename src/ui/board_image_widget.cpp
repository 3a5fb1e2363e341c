/*
 * Paints the board's raster into a Qt widget and turns Qt's mouse, enter, leave and wheel events
 * into calls on the image control or on the optional callbacks. Presses, moves and releases go to
 * image_ with widget coordinates and a shift state; the other events go to whichever callbacks are
 * set. Painting takes either the raster set separately or the image's own canvas, and asks for a
 * resize when the screen's pixel ratio no longer matches.
 */
#include "ui/board_image_widget.h"

#include "platform/controls.h"
#include "platform/qt_raster.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace qv {

namespace {

TShiftState ShiftOf(const QMouseEvent& event)
{
    const Qt::KeyboardModifiers keys = event.modifiers();
    // On a release Qt leaves the button just let go out of buttons(), so MouseUp sees only those
    // still held.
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
    // Without tracking, Qt sends moves only while a button is down.
    setMouseTracking(true);
}

void BoardImageWidget::paintEvent(QPaintEvent*)
{
    const TCanvas* raster = Raster();
    if (raster == nullptr)
        return;
    // Queued, so that OnResize runs after this paint and not inside it; the old raster is still
    // drawn below.
    if (devicePixelRatioF() != rasterRatio_ && OnResize)
        QMetaObject::invokeMethod(this, [this] { OnResize(); }, Qt::QueuedConnection);
    const QImage& image = RasterOf(*raster);
    QPainter painter(this);
    // Below 1 the board is drawn at the window's pixels and scaled down.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / std::max(rasterRatio_, 1.0)), image);
}

void BoardImageWidget::resizeEvent(QResizeEvent*)
{
    if (OnResize)
        OnResize();
}

void BoardImageWidget::mousePressEvent(QMouseEvent* event)
{
    const std::optional<TMouseButton> button = FrameworkButton(event->button());
    if (image_ != nullptr && button)
        image_->MouseDown(*button, ShiftOf(*event), event->position().toPoint().x(), event->position().toPoint().y());
}

void BoardImageWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (image_ != nullptr)
        image_->MouseMove(ShiftOf(*event), event->position().toPoint().x(), event->position().toPoint().y());
}

// Every release reaches the board, also outside the image, so that a drag
// of the view ends wherever its button is let go.
void BoardImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<TMouseButton> button = FrameworkButton(event->button());
    if (image_ != nullptr && button)
        image_->MouseUp(*button, ShiftOf(*event), event->position().toPoint().x(), event->position().toPoint().y());
}

void BoardImageWidget::enterEvent(QEnterEvent* event)
{
    if (OnEnter)
        OnEnter(event->position().toPoint().x(), event->position().toPoint().y());
}

void BoardImageWidget::leaveEvent(QEvent*)
{
    if (OnLeave)
        OnLeave();
}

void BoardImageWidget::wheelEvent(QWheelEvent* event)
{
    event->accept();
    wheelRest_ += event->angleDelta().y();
    // Division truncates toward zero and the remainder keeps its sign: with 120 to a step, two
    // deltas of 80 give 160, so one notch and 40 kept; two of -80 give -1 and -40.
    const int notches = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0 && OnWheel)
        OnWheel(notches, event->position().toPoint().x(), event->position().toPoint().y());
}

}  // namespace qv
