#pragma once

// The few controls whose framework behaviour Qt's widgets lack: a button
// with a Tag that never takes focus, a radio group that may have no item
// chosen, a panel with a caption, and scroll bars that report the end of a
// scroll action.

#include "platform/mouse.h"
#include "platform/scroll_code.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QVBoxLayout;

namespace qv {

// The framework's three mouse buttons; side and other extra buttons are
// none of them, and the controls that take the mouse ignore them.
std::optional<TMouseButton> FrameworkButton(Qt::MouseButton button);

class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& caption, QWidget* parent, int tag = 0);
    int Tag;
};

// A panel: a frame with a centred caption once it has one. Its mouse
// events come from the framework's buttons only.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent, const QString& caption = {});
    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetColor(QColor color);
    void SetFontColor(QColor color);

    std::function<void(Qt::MouseButton)> OnMouseDown;
    std::function<void(Qt::MouseButton)> OnMouseUp;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* label_ = nullptr;
};

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, QWidget* parent);
    void SetItems(const QStringList& items);
    int ItemCount() const;
    QString Item(int index) const;
    // -1 for no item chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);

    std::function<void()> OnClick;

private:
    QButtonGroup* group_;
    QVBoxLayout* layout_;
    int chosen_ = -1;
};

// Reports scEndScroll once the user lets go of the thumb, an arrow or the
// track, after a wheel turn, or after a move chosen from the bar's own menu;
// the position moves without a report meanwhile.
class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    TScrollBar(Qt::Orientation orientation, QWidget* parent);
    std::function<void(ScrollCode)> OnScroll;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace qv
