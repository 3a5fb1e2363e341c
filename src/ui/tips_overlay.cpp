/*
 * Shows a help label as a child of the board, laid over its top right corner. Toggle places and
 * shows it or hides it, and a click on it hides it too. Event filters on the board and the panel
 * keep it in place on a resize and hide it with the panel.
 */
#include "ui/tips_overlay.h"

#include <QEvent>

#include <algorithm>

namespace qv {

namespace {

constexpr int ReadableWidth = 520;
// Clear of the board's vertical scroll bar and its frame.
constexpr int Margin = 24;
constexpr int FontPixels = 14;

}  // namespace

TipsOverlay::TipsOverlay(QWidget* board, QWidget* panel, const QString& title, const QStringList& paragraphs)
    : QLabel(board)
{
    // The label reads rich text, so the texts are escaped to keep characters such as < from being
    // taken for tags.
    QString html = QStringLiteral("<p><b>%1</b></p>").arg(title.toHtmlEscaped());
    for (const QString& paragraph : paragraphs)
        html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    setTextFormat(Qt::RichText);
    setText(html);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(8);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    QFont face = font();
    face.setPixelSize(FontPixels);
    face.setBold(false);
    setFont(face);
    panel->installEventFilter(this);
    board->installEventFilter(this);
    // A child not hidden explicitly would appear together with its parent.
    hide();
}

void TipsOverlay::Toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    // Board resizes are ignored while hidden, so the place is worked out anew before each showing.
    Place();
    raise();
    show();
}

void TipsOverlay::Place()
{
    const QSize board = parentWidget()->size();
    const int width = std::min(ReadableWidth, board.width() - 2 * Margin);
    const int height = std::min(heightForWidth(width), board.height() - 2 * Margin);
    // On a board 1000 wide the width is min(520, 952) = 520 and the left edge 1000 - 24 - 520 =
    // 456.
    setGeometry(board.width() - Margin - width, Margin, width, height);
}

bool TipsOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize && isVisible())
            Place();
    } else if (event->type() == QEvent::Hide) {
        // Only the board and the panel are watched, so this is the panel being hidden.
        hide();
    }
    // The events are only observed; false lets them go on to their widget.
    return false;
}

void TipsOverlay::mousePressEvent(QMouseEvent*)
{
    hide();
}

}  // namespace qv
