#include "ui/difference_overlay.h"

#include <QEvent>
#include <QPainter>

#include <utility>

namespace qv {

namespace {

const QColor Marking(255, 140, 0, 110);

}  // namespace

DifferenceOverlay::DifferenceOverlay(QWidget* board, std::function<QRect(CellPos)> cellRect)
    : QWidget(board), cellRect_(std::move(cellRect))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    board->installEventFilter(this);
    hide();
}

void DifferenceOverlay::Show(std::vector<CellPos> cells)
{
    cells_ = std::move(cells);
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void DifferenceOverlay::Clear()
{
    cells_.clear();
    hide();
}

bool DifferenceOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void DifferenceOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const CellPos& cell : cells_)
        painter.fillRect(cellRect_(cell), Marking);
}

}  // namespace qv
