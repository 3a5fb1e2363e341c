/*
 * Lays a transparent child widget over the board that ignores the mouse and paints marks from two
 * lists. Show and ShowNumbers each replace their own list and leave the other, so both can be
 * painted at once until Clear empties them. The geometry follows the board through an event
 * filter, and cell rectangles are asked for anew at each paint.
 */
#include "ui/difference_overlay.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace qv {

namespace {

const QColor Marking(255, 140, 0, 110);
constexpr double DigitHeight = 0.55;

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
    Raise();
}

void DifferenceOverlay::ShowNumbers(std::vector<DecidedNumber> numbers)
{
    numbers_ = std::move(numbers);
    Raise();
}

void DifferenceOverlay::Raise()
{
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void DifferenceOverlay::Clear()
{
    cells_.clear();
    numbers_.clear();
    hide();
}

bool DifferenceOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // False lets the board handle its own event as well.
    return false;
}

void DifferenceOverlay::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const CellPos& cell : cells_)
        painter.fillRect(cellRect_(cell), Marking);
    if (numbers_.empty())
        return;
    QFont font = painter.font();
    font.setBold(false);
    // A cell 30 pixels high gives 16-pixel digits, 16.5 cut down; the floor of 1 is there because
    // Qt rejects pixel sizes of 0 or less.
    font.setPixelSize(std::max(1, int(cellRect_(numbers_.front().Cell).height() * DigitHeight)));
    painter.setFont(font);
    painter.setPen(QColor(DecidedInk));
    // A path of a large board decides thousands, most of them out of view.
    for (const auto& [cell, k] : numbers_)
        if (const QRect box = cellRect_(cell); event->rect().intersects(box))
            painter.drawText(box, Qt::AlignCenter, QString::number(k));
}

}  // namespace qv
