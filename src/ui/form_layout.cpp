// Builds the window's controls where the window has always had them.

#include "ui/form_main.h"
#include "ui/board_image_widget.h"
#include "ui/help_text.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace qv {

namespace {

// The window's Japanese faces, mapped to the IPA fonts that Debian ships.
const QString FixedFace = QStringLiteral("IPAGothic");
// Both faces are passed to FaceFont by name. Where a font is not installed, Qt picks another one,
// and text may then be wider than the fixed control sizes below expect.
const QString ProportionalFace = QStringLiteral("IPAPGothic");

// Sizes are in pixels, not points, so text keeps its proportion to the controls, whose positions
// are fixed in pixels too.
QFont FaceFont(const QString& face, int pixelHeight, bool bold)
{
    QFont font(face);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

// Widgets take their text colour from different palette roles: a label from WindowText, an edit
// field from Text, a button from ButtonText. Setting all three lets one helper serve each kind. No
// colour group is named, so the colour holds for the disabled state as well.
void SetTextColor(QWidget* widget, QColor color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    widget->setPalette(p);
}

const QColor InactiveCaption(191, 205, 219);
// Used for the panel's height and for the height of the status label at its foot, so the two
// change together.
constexpr int HojoPanelHeight = 270;
const QColor Fuchsia(255, 0, 255);

// PlaceHelp tries sizes from this one down to SmallestHelpFontPixels.
constexpr int HelpFontPixels = 19;
constexpr int SmallestHelpFontPixels = 8;
// PlaceHelp uses the width as the least it gives the help where the space allows; the height
// serves just for the first placing in BuildImagePanel.
const QSize HelpFullSize(801, 569);

}  // namespace

// The slider, the board and the scroll bars share a grid. The help text and the number list are
// children of the same panel but stay out of the grid, so they can float over the board; made
// after it, they are stacked above it.
void TFormMain::BuildImagePanel()
{
    PanelImage = new TPanel(this);
    PanelImage->setFrameStyle(QFrame::NoFrame);
    auto* grid = new QGridLayout;
    PanelImage->setLayout(grid);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    TrackBarUnit = new QSlider(Qt::Vertical, PanelImage);
    // The range comes before the value, because a slider clamps its value to the range it has at
    // that moment. The 20 matches the unit CreateBoardImage gives the board's image.
    TrackBarUnit->setRange(SmallestZoom, LargestZoom);
    TrackBarUnit->setValue(20);
    TrackBarUnit->setPageStep(4);
    TrackBarUnit->setTickPosition(QSlider::TicksLeft);
    TrackBarUnit->setTickInterval(1);
    TrackBarUnit->setInvertedAppearance(true);   // the minimum stands at the top
    TrackBarUnit->setInvertedControls(true);
    TrackBarUnit->setFixedWidth(33);
    TrackBarUnit->setFocusPolicy(Qt::NoFocus);
    TrackBarUnit->setToolTip(tr("爪を移動すると拡大・縮小します"));

    ScrollBarYoko = new TScrollBar(Qt::Horizontal, PanelImage);
    ScrollBarTate = new TScrollBar(Qt::Vertical, PanelImage);
    for (TScrollBar* bar : {ScrollBarYoko, ScrollBarTate}) {
        bar->setSingleStep(1);
        bar->setPageStep(5);
        // With an empty range the bars cannot move until SetScrollRanges gives them the size of a
        // board.
        bar->setRange(0, 0);
    }

    BoardImageHost = new BoardImageWidget(PanelImage);
    grid->addWidget(TrackBarUnit, 0, 0);
    grid->addWidget(BoardImageHost, 0, 1);
    grid->addWidget(ScrollBarTate, 0, 2);
    // The horizontal bar takes the second row across all three columns.
    grid->addWidget(ScrollBarYoko, 1, 0, 1, 3);
    // The board's column and row alone have a stretch, so a larger window gives its extra space to
    // the board while the slider and bars keep their thickness.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);

    MemoSetsumei = new QPlainTextEdit(PanelImage);
    MemoSetsumei->setReadOnly(true);
    // Without wrapping, one line of help is one row on the screen, which PlaceHelp relies on when
    // it works out the height from the number of lines.
    MemoSetsumei->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoSetsumei->setFont(FaceFont(ProportionalFace, HelpFontPixels, true));
    MemoSetsumei->setGeometry(QRect(QPoint(32, 0), HelpFullSize));
    QStringList help;
    // The lines are translated one at a time when the window is built, then joined with the line
    // break at which PlaceHelp splits them again.
    for (const char* line : HelpLines)
        help << QCoreApplication::translate("HelpText", line);
    MemoSetsumei->setPlainText(help.join('\n'));
    MemoSetsumei->hide();

    RadioGroupKazu = new TRadioGroup(QString(), PanelImage);
    RadioGroupKazu->setFont(FaceFont(FixedFace, 12, true));
    SetTextColor(RadioGroupKazu, Qt::black);
    // A plain child widget paints no background of its own, so without this the board would show
    // through the list.
    RadioGroupKazu->setAutoFillBackground(true);
    RadioGroupKazu->setGeometry(472, 152, 49, 209);
    RadioGroupKazu->hide();
}

void TFormMain::BuildMainPanel()
{
    PanelMain = new TPanel(this);
    // The column's margins of 1 on each side leave 134 - 2 = 132 pixels for the panels, and a
    // title of 130 placed at 1 leaves one pixel free on either side.
    PanelMain->setFixedWidth(134);
    PanelMain->setFont(FaceFont(FixedFace, 16, true));
    auto* column = new QVBoxLayout(PanelMain);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);

    RadioGroupMenu = new TRadioGroup(tr("選んでください"), PanelMain);
    RadioGroupMenu->SetItems({tr("問題編集"), tr("パズルを解く")});
    RadioGroupMenu->setFixedHeight(80);

    // The panel is passed as a reference to the member pointer, so the call itself fills
    // PanelMondai and the others. They start hidden, and a hidden widget takes no room in the
    // column, so the panels below move up.
    const auto groupPanel = [this](const QString& title, int height, TPanel*& panel) {
        panel = new TPanel(PanelMain);
        panel->setFixedHeight(height);
        panel->SetColor(InactiveCaption);
            auto* label = new QLabel(title, panel);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(FaceFont(FixedFace, 16, true));
        SetTextColor(label, Qt::black);
        label->setGeometry(1, 1, 130, 27);
        panel->hide();
    };
    // These calls must come before the buttons below, which take the panels as their parents.
    groupPanel(tr("問題"), 136, PanelMondai);
    groupPanel(tr("パズル"), 280, PanelPuzzle);
    groupPanel(tr("補助"), HojoPanelHeight, PanelHojo);

    // Buttons start disabled until the window's state enables them. They are 28 high and mostly 36
    // apart: in PanelPuzzle the last one runs from 205 to 233, clear of the clock at 244.
    const auto button = [](const QString& caption, TPanel* parent, int top, int tag = 0) {
        auto* b = new TButton(caption, parent, tag);
        b->setGeometry(16, top, 100, 28);
        b->setEnabled(false);
        return b;
    };
    // The two open buttons share a caption, as do the two save buttons; the tag, 1 here and 2 in
    // PanelPuzzle, tells their common handler which was clicked.
    ButtonOpen = button(tr("開く"), PanelMondai, 26, 1);
    ButtonNew = button(tr("新規作成"), PanelMondai, 63);
    ButtonSave = button(tr("保存"), PanelMondai, 99, 1);
    ButtonOpenAll = button(tr("開く"), PanelPuzzle, 25, 2);
    ButtonStart = button(tr("開始"), PanelPuzzle, 61);
    ButtonContinue = button(tr("続行"), PanelPuzzle, 97);
    ButtonUndo = button(tr("一手戻る"), PanelPuzzle, 133);
    ButtonPause = button(tr("中断"), PanelPuzzle, 169);
    ButtonSaveAll = button(tr("保存"), PanelPuzzle, 205, 2);
    ButtonRedo = button(tr("やり直し"), PanelHojo, 26);
    ButtonCheck = button(tr("答え合わせ"), PanelHojo, 62);
    ButtonHint = button(tr("ヒント"), PanelHojo, 98);
    ButtonCheck->setEnabled(true);
    ButtonHint->setEnabled(true);
    BuildHojoPanel();

    // As a child of PanelPuzzle the clock is shown and hidden with it. It ends at 244 + 35 = 279,
    // inside the panel's 280.
    PanelTime = new TPanel(PanelPuzzle, tr("  00分00秒"));
    PanelTime->setGeometry(1, 244, 130, 35);
    PanelTime->setFont(FaceFont(FixedFace, 16, true));
    PanelTime->SetFontColor(Fuchsia);

    RadioGroupSize = new TRadioGroup(tr("サイズ"), PanelMain);
    RadioGroupSize->SetItems({tr("小　　10×10"), tr("中　　17×17"),
                              tr("大    31×45"), tr("特大　50×64")});
    RadioGroupSize->setFont(FaceFont(FixedFace, 16, true));
    SetTextColor(RadioGroupSize, Qt::black);
    RadioGroupSize->setFixedHeight(113);
    RadioGroupSize->hide();

    PanelClose = new TPanel(PanelMain);
    PanelClose->setFrameStyle(QFrame::NoFrame);
    // The children are placed by hand and not by a layout, so the panel cannot work out its own
    // height and needs a fixed one.
    PanelClose->setFixedHeight(82);
    PanelSetsumei = new TPanel(PanelClose, tr("説明を見る"));
    PanelSetsumei->setGeometry(0, 0, 132, 41);
    ButtonClose = new TButton(tr("終了"), PanelClose);
    ButtonClose->setGeometry(30, 46, 81, 31);

    PanelView = new TPanel(PanelMain);
    PanelView->setFrameStyle(QFrame::NoFrame);
    PanelView->setFixedHeight(36);
    ButtonFit = new TButton(tr("全体表示"), PanelView);
    ButtonFit->setGeometry(16, 4, 100, 28);

    column->addWidget(RadioGroupMenu);
    column->addWidget(PanelMondai);
    column->addWidget(PanelPuzzle);
    column->addWidget(PanelHojo);
    column->addWidget(RadioGroupSize);
    // The stretch takes up the spare height, which keeps the view and close panels at the bottom
    // whichever groups are shown.
    column->addStretch(1);
    column->addWidget(PanelView);
    column->addWidget(PanelClose);
}

// The switch and the status line, in the panel's column of buttons.
void TFormMain::BuildHojoPanel()
{
    CheckBoxMemo = new QCheckBox(tr("メモ自動消去"), PanelHojo);
    CheckBoxMemo->setGeometry(8, 134, 122, 24);
    CheckBoxMemo->setFocusPolicy(Qt::NoFocus);
    SetTextColor(CheckBoxMemo, Qt::black);
    LabelStatus = new QLabel(PanelHojo);
    // The height is 270 - 162 = 108, so the label ends at 268, two pixels above the panel's lower
    // edge.
    LabelStatus->setGeometry(4, 160, 124, HojoPanelHeight - 162);
    LabelStatus->setFont(FaceFont(ProportionalFace, 11, false));
    LabelStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelStatus->setWordWrap(true);
    SetTextColor(LabelStatus, Qt::black);
    SetStatus({});
}

// The help shows only while its panel is pressed and cannot be scrolled
// then, so all of it must fit over the board: at its own size where
// there is room, smaller where there is not, centred at the top.
void TFormMain::PlaceHelp()
{
    const QSize space = PanelImage->size();
    // Splitting an empty text still gives one empty line, so the search for the widest line below
    // never meets an empty list.
    const QStringList lines = MemoSetsumei->toPlainText().split('\n');
    // Frame and document margin on both sides, and a cursor's width.
    const int margins = 2 * (MemoSetsumei->frameWidth() + int(std::ceil(MemoSetsumei->document()->documentMargin()))) + 2;
    QFont font = MemoSetsumei->font();
    QSize need;
    // If no size fits, the loop ends with the font and the need of the smallest size, and the
    // bounding below cuts the box to the space.
    for (int pixels = HelpFontPixels; pixels >= SmallestHelpFontPixels; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const int widest = std::ranges::max(lines | std::views::transform([&](const QString& line) {
                                                return metrics.horizontalAdvance(line);
                                            }));
        need = {widest + margins, int(lines.size()) * metrics.lineSpacing() + margins};
        if (need.width() <= space.width() && need.height() <= space.height())
            break;
    }
    MemoSetsumei->setFont(font);
    // The zero leaves the height as needed. A need of 600×500 in a space of 1000×700 becomes
    // 801×500, placed at x = 199 / 2 = 99; in a space 700 wide the width is cut to 700 and x is 0.
    const QSize size = need.expandedTo({HelpFullSize.width(), 0}).boundedTo(space);
    MemoSetsumei->setGeometry((space.width() - size.width()) / 2, 0, size.width(), size.height());
}

}  // namespace qv
