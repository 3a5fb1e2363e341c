/*
 * Adapts Qt widgets to callback-style controls: each overrides events or connects a signal,
 * filters out what should not count, and then calls a std::function member if one is set. The
 * panel reports presses and releases, the radio group a changed choice, and the scroll bar the end
 * of a scroll action. The radio group keeps its own record of the chosen item beside Qt's checked
 * state, and the methods that change the items or the choice must keep the two in step.
 */
#include "platform/controls.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {

std::optional<TMouseButton> FrameworkButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return std::nullopt;
    }
}

TButton::TButton(const QString& caption, QWidget* parent, int tag) : QPushButton(caption, parent), Tag(tag)
{
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

TPanel::TPanel(QWidget* parent, const QString& caption) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Without this the Window colour set by SetColor would not be painted.
    setAutoFillBackground(true);
    if (!caption.isEmpty())
        SetCaption(caption);
}

// The label and its layout are made at the first caption and reused afterwards; an empty caption
// later clears the text but keeps the label.
void TPanel::SetCaption(const QString& caption)
{
    if (label_ == nullptr) {
        label_ = new QLabel(this);
        label_->setAlignment(Qt::AlignCenter);
        // Lets presses on the caption reach the panel, whose handlers would otherwise miss them.
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(label_);
    }
    label_->setText(caption);
}

QString TPanel::Caption() const { return label_ != nullptr ? label_->text() : QString(); }

void TPanel::SetColor(QColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void TPanel::SetFontColor(QColor color)
{
    // The label inherits this palette, so the colour also holds for a caption set later.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown && FrameworkButton(event->button()))
        OnMouseDown(event->button());
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button keeps the mouse until its release; the others
    // count only over the panel.
    if (!FrameworkButton(event->button()) ||
        (event->button() != Qt::LeftButton && !rect().contains(event->position().toPoint())))
        return;
    if (OnMouseUp)
        OnMouseUp(event->button());
}

TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(6, 2, 2, 2);
    layout_->setSpacing(0);
    // Only a change of the chosen item is a click, as with the framework's
    // radio groups: the chosen item clicked again does nothing.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == chosen_)
            return;
        chosen_ = id;
        if (OnClick)
            OnClick();
    });
}

void TRadioGroup::SetItems(const QStringList& items)
{
    // buttons() returns a list of its own, so removing from the group while looping is sound.
    // Deleting a button also takes it out of the layout.
    for (QAbstractButton* button : group_->buttons()) {
        group_->removeButton(button);
        delete button;
    }
    int id = 0;
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, this);
        button->setFocusPolicy(Qt::NoFocus);
        // Ids restart at 0 and follow the list, so an id is the item's index everywhere in this
        // class.
        group_->addButton(button, id++);
        layout_->addWidget(button);
    }
    chosen_ = -1;
}

int TRadioGroup::ItemCount() const { return int(group_->buttons().size()); }
// The index must name an existing item, since the group returns null for an unknown id.
QString TRadioGroup::Item(int index) const { return group_->button(index)->text(); }
int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

// An index outside the items, such as -1, or 3 with three items, clears the choice.
void TRadioGroup::SetItemIndex(int index)
{
    if (index >= 0 && index < ItemCount()) {
        group_->button(index)->setChecked(true);
    } else {
        // An exclusive group refuses to uncheck its last checked button.
        group_->setExclusive(false);
        for (QAbstractButton* button : group_->buttons())
            button->setChecked(false);
        group_->setExclusive(true);
    }
    // Keeps the click filter in step: after clearing, a click on any item counts as a change.
    chosen_ = ItemIndex();
}

TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setTracking(true);
}

void TScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so that OnScroll finds the final position.
    QScrollBar::mouseReleaseEvent(event);
    if (OnScroll)
        OnScroll(scEndScroll);
}

void TScrollBar::wheelEvent(QWheelEvent* event)
{
    // The report follows every wheel event, even at the end of the range where the value stays
    // put.
    QScrollBar::wheelEvent(event);
    if (OnScroll)
        OnScroll(scEndScroll);
}

void TScrollBar::contextMenuEvent(QContextMenuEvent* event)
{
    // The base call returns once the menu has closed, so comparing values tells a chosen move from
    // a dismissed menu.
    const int before = value();
    QScrollBar::contextMenuEvent(event);
    if (value() != before && OnScroll)
        OnScroll(scEndScroll);
}

}  // namespace qv
