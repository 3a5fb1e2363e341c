/*
 * Shows the steps of a solving path in a tree, with the chosen step's sentence below it. Clicks,
 * arrow keys and the two step buttons all change the tree's current item, and that one signal
 * updates the sentence and the buttons and emits StepChosen. The tree holds the choice, so no
 * index is kept beside it. Wait empties the list until ShowLines fills it.
 */
#include "ui/path_list.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qv {

// Looks the text up in the "SolvingPath" context, the same one the QT_TRANSLATE_NOOP marks name;
// without a translation the Japanese itself comes back.
QString PathText(const char* japanese) { return QCoreApplication::translate("SolvingPath", japanese); }

namespace {

// The order must match the header labels and the texts given to each item in ShowLines.
enum Column { NumberColumn, TechniqueColumn, SentenceColumn };

// Room for the longest step number of a 127 x 127 board and the longest technique name.
constexpr int NumberWidth = 64;
constexpr int TechniqueWidth = 190;
const QSize FirstSize(720, 300);

QPushButton* Button(const QString& caption, const QString& tip, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(tip);
    // Enter in the list must not press a button and close the list.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// As a Qt::Tool window it stays above its parent, which also owns it.
PathList::PathList(QWidget* window) : QDialog(window, Qt::Tool)
{
    setWindowTitle(PathText(QT_TRANSLATE_NOOP("SolvingPath", "解き方")));
    setModal(false);
    resize(FirstSize);
    steps_ = new QTreeWidget(this);
    steps_->setColumnCount(3);
    steps_->setHeaderLabels({PathText(QT_TRANSLATE_NOOP("SolvingPath", "手")), PathText(QT_TRANSLATE_NOOP("SolvingPath", "技法")),
                             PathText(QT_TRANSLATE_NOOP("SolvingPath", "決まること"))});
    steps_->setRootIsDecorated(false);
    // Spares the tree from measuring each row, which counts on a long path; it holds only while
    // all rows are equally high.
    steps_->setUniformRowHeights(true);
    steps_->setAllColumnsShowFocus(true);
    steps_->setColumnWidth(NumberColumn, NumberWidth);
    steps_->setColumnWidth(TechniqueColumn, TechniqueWidth);
    steps_->header()->setStretchLastSection(true);
    steps_->setToolTip(PathText(QT_TRANSLATE_NOOP("SolvingPath", "一行が一手．行をクリックするか上下の矢印キーで選ぶと，盤にその手が囲まれる．")));
    sentence_ = new QLabel(this);
    sentence_->setWordWrap(true);
    sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    previous_ = Button(PathText(QT_TRANSLATE_NOOP("SolvingPath", "前へ")), PathText(QT_TRANSLATE_NOOP("SolvingPath", "一つ前の手を示す（↑）．")), this);
    next_ = Button(PathText(QT_TRANSLATE_NOOP("SolvingPath", "次へ")), PathText(QT_TRANSLATE_NOOP("SolvingPath", "次の手を示す（↓）．")), this);
    QPushButton* close = Button(PathText(QT_TRANSLATE_NOOP("SolvingPath", "閉じる")),
                                PathText(QT_TRANSLATE_NOOP("SolvingPath", "一覧を閉じ，盤を元の表示に戻す（Esc）．")), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note_, 1);
    for (QPushButton* button : {previous_, next_, close})
        buttons->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(steps_, 1);
    column->addWidget(sentence_);
    column->addLayout(buttons);
    // The item is null when the list is cleared: the sentence goes blank, and StepChosen is not
    // emitted because CurrentStep is then -1.
    connect(steps_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        sentence_->setText(item == nullptr ? QString() : item->text(SentenceColumn));
        UpdateButtons();
        if (CurrentStep() >= 0)
            emit StepChosen(CurrentStep());
    });
    connect(previous_, &QPushButton::clicked, this, [this] { ChooseStep(CurrentStep() - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { ChooseStep(CurrentStep() + 1); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last, as it uses the tree, the note and the buttons made above.
    Wait();
}

void PathList::Wait()
{
    steps_->clear();
    note_->setText(PathText(QT_TRANSLATE_NOOP("SolvingPath", "解き方を検討中…")));
    // Needed for a list that was already empty: no current item changes then, so the handler does
    // not run.
    UpdateButtons();
}

// Replaces the old lines. With at least one line, StepChosen(0) is emitted before this returns, so
// the receiver must be ready for it; with none, only the note is shown.
void PathList::ShowLines(const std::vector<PathLine>& lines, const QString& note)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(lines.size()));
    for (const PathLine& line : lines) {
        // The shown number counts from 1, while CurrentStep and StepChosen count from 0: the first
        // item sees a size of 0 and shows 1.
        auto* item = new QTreeWidgetItem({QString::number(items.size() + 1), line.Technique, line.Sentence});
        item->setTextAlignment(NumberColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(SentenceColumn, line.Sentence);
        items << item;
    }
    // Deletes the old items; the new ones belong to the tree once added.
    steps_->clear();
    steps_->addTopLevelItems(items);
    note_->setText(note);
    steps_->setFocus();
    ChooseStep(0);
    UpdateButtons();
}

int PathList::StepCount() const { return steps_->topLevelItemCount(); }

QString PathList::Note() const { return note_->text(); }

QString PathList::Sentence() const { return sentence_->text(); }

int PathList::CurrentStep() const
{
    QTreeWidgetItem* item = steps_->currentItem();
    return item == nullptr ? -1 : steps_->indexOfTopLevelItem(item);
}

// A step out of range leaves the choice as it is. Choosing the current step again emits nothing.
void PathList::ChooseStep(int step)
{
    if (step >= 0 && step < StepCount())
        steps_->setCurrentItem(steps_->topLevelItem(step));
}

// With three steps, step 0 allows only next and step 2 only previous, as 2 + 1 is not below 3; at
// -1 both are off.
void PathList::UpdateButtons()
{
    previous_->setEnabled(CurrentStep() > 0);
    next_->setEnabled(CurrentStep() >= 0 && CurrentStep() + 1 < StepCount());
}

}  // namespace qv
