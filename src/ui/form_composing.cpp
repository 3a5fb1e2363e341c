// The verdict on the board being composed, and the givens its rooms allow.

#include "ui/form_main.h"

#include "solver/puzzle.h"
#include "ui/board_image_widget.h"
#include "ui/difference_overlay.h"
#include "ui/verdict_worker.h"
#include "ui/sentence_words.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <utility>

#include <algorithm>
#include <array>
#include <cmath>

namespace qv {

namespace {

constexpr int SmallestEditList = 9;
// Rooms of one or two cells leave no way to number a board of any offered size.
constexpr int SmallestLargestRoom = 3;
constexpr double SecondsPerDay = 24 * 3600;
constexpr double SeedRange = 4294967296.0;

// Made when shown, after the window's language is chosen.
QString Text(const char* japanese) { return QCoreApplication::translate("Composing", japanese); }

// Indexed by Grade's value, and ComboLevel is filled in this order, so its index converts straight
// back to a Grade; reorder one and the others must follow.
constexpr std::array<const char*, 4> GradeTexts{QT_TRANSLATE_NOOP("Composing", "初級"), QT_TRANSLATE_NOOP("Composing", "中級"),
                                                QT_TRANSLATE_NOOP("Composing", "上級"),
                                                QT_TRANSLATE_NOOP("Composing", "最上級")};

QString GradeText(Grade grade) { return Text(GradeTexts[std::size_t(grade)]); }

QString CellText(const CellPos& cell) { return QStringLiteral("(%1, %2)").arg(cell.Row).arg(cell.Col); }

// k is the obstacle's number whatever the kind: the cell count for a room too large, the given
// otherwise. The two kinds that compare givens read Cells[0] and Cells[1] and so need two cells;
// the others need one.
QString ReasonText(const Obstacle& obstacle)
{
    const QString k = QString::number(obstacle.Number);
    switch (obstacle.Kind) {
    case ObstacleKind::RoomTooLarge:
        return Text(QT_TRANSLATE_NOOP("Composing", "%1の部屋が%2マスで14を超えています")).arg(CellText(obstacle.Cells.front()), k);
    case ObstacleKind::RepeatedGiven:
        return Text(QT_TRANSLATE_NOOP("Composing", "同じ部屋に%1が二つ：%2と%3")).arg(k, CellText(obstacle.Cells[0]), CellText(obstacle.Cells[1]));
    case ObstacleKind::GivenTooLarge:
        return Text(QT_TRANSLATE_NOOP("Composing", "%1の%2が部屋より大きい")).arg(CellText(obstacle.Cells.front()), k);
    case ObstacleKind::GivensTooClose:
        return Text(QT_TRANSLATE_NOOP("Composing", "%1の%2と%3の%2が近すぎる")).arg(CellText(obstacle.Cells[0]), k, CellText(obstacle.Cells[1]));
    }
    return {};
}

// In the order of Verdict.
constexpr std::array<const char*, 4> VerdictTexts{
    QT_TRANSLATE_NOOP("Composing", "解なし"), QT_TRANSLATE_NOOP("Composing", "唯一解"),
    QT_TRANSLATE_NOOP("Composing", "複数解"), QT_TRANSLATE_NOOP("Composing", "判定できません")};

QString VerdictText(const SolveResult& result)
{
    const QString verdict = Text(VerdictTexts[std::size_t(result.Outcome)]);
    if (result.Outcome != Verdict::NoSolution || result.Reasons.empty())
        return verdict;
    return verdict + u'\n' + ReasonText(result.Reasons.front());
}

}  // namespace

// Builds the panel, the overlay and both workers. It has to run before the first RequestVerdict,
// which uses them unchecked, and after PanelMain, PanelMondai and BoardImageHost exist.
void TFormMain::BuildVerdictPanel()
{
    PanelVerdict = new TPanel(PanelMain);
    // Children are placed by hand, so the height must cover the generate button, which ends at 210
    // + 28 = 238.
    PanelVerdict->setFixedHeight(244);
    LabelVerdict = new QLabel(PanelVerdict);
    LabelVerdict->setGeometry(4, 4, 124, 72);
    LabelVerdict->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelVerdict->setWordWrap(true);
    ButtonDiffer = new TButton(tr("違いを表示"), PanelVerdict);
    ButtonDiffer->setGeometry(16, 80, 100, 28);
    ButtonProposal = new TButton(QString(), PanelVerdict);
    ButtonProposal->setGeometry(4, 114, 124, 28);
    ButtonDiffer->setEnabled(false);
    ButtonProposal->hide();
    connect(ButtonDiffer, &QAbstractButton::clicked, this, [this] { ButtonDifferClick(); });
    connect(ButtonProposal, &QAbstractButton::clicked, this, [this] { ButtonProposalClick(); });
    PanelVerdict->hide();
    Differences = new DifferenceOverlay(BoardImageHost, [this](CellPos cell) { return CellPixels(cell); });
    // Below the edit panel, which shows at the same times.
    auto* column = static_cast<QVBoxLayout*>(PanelMain->layout());
    // indexOf returns -1 for a widget not in the layout, which would put this panel at the top.
    column->insertWidget(column->indexOf(PanelMondai) + 1, PanelVerdict);
    VerdictWork = std::make_unique<VerdictWorker>(
        *this, VerdictJob(), [this](std::uint64_t ticket, const ComposingVerdict& verdict) { ShowVerdict(ticket, verdict); });
    ComboLevel = new QComboBox(PanelVerdict);
    for (const char* grade : GradeTexts)
        ComboLevel->addItem(Text(grade));
    ComboLevel->setGeometry(4, 150, 124, 26);
    // Beside the level, as the tool's --max-room: the generator's own default
    // is chosen at first.
    LabelMaxRoom = new QLabel(Text(QT_TRANSLATE_NOOP("Composing", "最大の部屋")), PanelVerdict);
    LabelMaxRoom->setGeometry(4, 180, 82, 26);
    ComboMaxRoom = new QComboBox(PanelVerdict);
    for (int cells = SmallestLargestRoom; cells <= MaxNumber; ++cells)
        ComboMaxRoom->addItem(QString::number(cells), cells);
    // findData searches the stored cell counts, not the row numbers; a default outside 3 to
    // MaxNumber would give -1 and leave nothing chosen.
    ComboMaxRoom->setCurrentIndex(ComboMaxRoom->findData(GeneratorOptions{}.MaxRoomSize));
    ComboMaxRoom->setGeometry(86, 180, 42, 26);
    ButtonGenerate = new TButton(tr("自動作成"), PanelVerdict);
    ButtonGenerate->setGeometry(16, 210, 100, 28);
    connect(ButtonGenerate, &QAbstractButton::clicked, this, [this] { ButtonGenerateClick(); });
    GenerateWork = std::make_unique<GeneratorWorker>(
        *this, MakePuzzle, [this](std::uint64_t ticket, const MadePuzzle& made) { ShowGenerated(ticket, made); });
    BuildPathControl();
}

// Called after a change of board or mode. First everything derived from the old board is dropped:
// path, generation, solutions, proposal and marks. Then editing asks for a new verdict, and any
// other mode cancels the running one.
void TFormMain::RequestVerdict()
{
    const bool editing = Model().AppMode == Mode::Edit;
    PanelVerdict->setVisible(editing);
    DropPath();
    // Whatever changed the board also ends a puzzle being made for it.
    GenerateWork->Cancel();
    // No answer is awaited under ticket 0, so one already on its way fails the comparison in
    // ShowGenerated.
    GenerateTicket = 0;
    VerdictSolutions.clear();
    ButtonDiffer->setEnabled(false);
    ButtonProposal->hide();
    Differences->Clear();
    if (!editing) {
        VerdictWork->Cancel();
        VerdictTicket = 0;
        return;
    }
    VerdictTicket = VerdictWork->Request(DrawnPuzzleOf(Model()));
    LabelVerdict->setText(tr("検討中…"));
}

void TFormMain::ShowVerdict(std::uint64_t ticket, const ComposingVerdict& verdict)
{
    // A verdict on a board that has changed since would mislead.
    if (ticket != VerdictTicket)
        return;
    QString level = verdict.Level ? QStringLiteral("　") + GradeText(*verdict.Level) : QString();
    if (verdict.Hardest)
        level += QStringLiteral("\n") + Text(QT_TRANSLATE_NOOP("Composing", "（%1）")).arg(TechniqueName(*verdict.Hardest));
    LabelVerdict->setText(VerdictText(verdict.Result) + level);
    OfferPath(verdict);
    if (verdict.Result.Outcome == Verdict::Several) {
        VerdictSolutions = verdict.Result.Solutions;
        Proposal = verdict.Proposal.value_or(FirstDifference(VerdictSolutions));
        ButtonDiffer->setEnabled(true);
        // RequestVerdict hides the proposal, so one on display came up since that request; its
        // wording must follow the new Proposal, which a click would place.
        if (ButtonProposal->isVisible())
            ShowProposal();
    }
}

// A cell reaches one world unit from its centre each way. QRect built from two points includes
// both corners: pixels 10 to 40 make a width of 31.
QRect TFormMain::CellPixels(CellPos cell) const
{
    const WorldPoint centre = CellCentre(Model(), cell);
    const TPoint from = BoardImage->WorldToPixel(centre.X - 1, centre.Y - 1);
    const TPoint to = BoardImage->WorldToPixel(centre.X + 1, centre.Y + 1);
    return QRect(QPoint(from.X, from.Y), QPoint(to.X, to.Y));
}

void TFormMain::ButtonDifferClick()
{
    // at() throws when there are fewer than two solutions; ShowVerdict enables the button only on
    // a verdict of several, and RequestVerdict disables it when it clears the list.
    const SolutionGrid& one = VerdictSolutions.at(0);
    const SolutionGrid& other = VerdictSolutions.at(1);
    std::vector<CellPos> cells;
    for (int r = 1; r <= one.Rows; ++r)
        for (int c = 1; c <= one.Cols; ++c)
            if (one.At(r, c) != other.At(r, c))
                cells.push_back({std::uint8_t(r), std::uint8_t(c)});
    Differences->Show(std::move(cells));
    ShowProposal();
}

// Proposal.Cell counts from 0 along the rows, while rows and columns count from 1: with 10
// columns, cell 23 is row 3, column 4.
CellPos TFormMain::ProposedCell() const
{
    const int cols = Model().ColCount;
    return {std::uint8_t(Proposal.Cell / cols + 1), std::uint8_t(Proposal.Cell % cols + 1)};
}

void TFormMain::ShowProposal()
{
    ButtonProposal->setText(tr("%1に%2を置く").arg(CellText(ProposedCell())).arg(Proposal.Number));
    ButtonProposal->show();
}

void TFormMain::ButtonProposalClick()
{
    const CellPos cell = ProposedCell();
    PlaceGiven(cell.Row, cell.Col, Proposal.Number);
}

void TFormMain::PlaceGiven(int row, int col, int k)
{
    // A choice that leaves the cell as it was is no change to weigh.
    if (session_->PlaceGiven(row, col, k))
        RequestVerdict();
}

void TFormMain::ButtonGenerateClick()
{
    ButtonNewClick();
    // ButtonNewClick clears this flag, so it is set afterwards, and only if the size choice is
    // showing; RadioGroupSizeClick then generates instead of calling New.
    GenerateOnSize = RadioGroupSize->isVisible();
}

void TFormMain::StartGenerating(int sizeIndex)
{
    const BoardSize size = SizePresets[std::size_t(sizeIndex)];
    // A new puzzle every second, and the same one again under the same clock.
    const auto seed = std::uint32_t(std::fmod(clock_->Now() * SecondsPerDay, SeedRange));
    const GeneratorOptions options{
        .Rows = size.Rows, .Cols = size.Cols, .Seed = seed, .MaxRoomSize = ComboMaxRoom->currentData().toInt()};
    GenerateTicket = GenerateWork->Request({options, Grade(ComboLevel->currentIndex())});
    // Kept because ShowGenerated needs the size index for the session and the save filter.
    GeneratingSize = sizeIndex;
    LabelVerdict->setText(tr("作成中…"));
}

void TFormMain::ShowGenerated(std::uint64_t ticket, const MadePuzzle& made)
{
    if (ticket != GenerateTicket)
        return;
    GenerateTicket = 0;
    if (!made.Made) {
        LabelVerdict->setText(tr("作成できませんでした"));
        boxes_->ShowError(QString::fromStdString(made.Error));
        return;
    }
    WritePuzzle(*made.Made, Model());
    session_->TakeMade(std::size_t(GeneratingSize));
    // Fitting draws the whole board, rooms and givens with it.
    FitBoard();
    ShowTitle();
    saveFilterIndex_ = GeneratingSize + 1;
    // Asked last, when the made puzzle is in the model: it replaces the label's progress text and
    // judges the new board.
    RequestVerdict();
}

int TFormMain::EditListSize(int row, int col) const
{
    const Puzzle drawn = DrawnPuzzleOf(Model());
    // The inverse of ProposedCell's sum: row 3, column 4 of 10 columns gives index 23. Room maps
    // the cell to its room's index, and Rooms holds that room's cells. A room of 12 cells gives a
    // list of 12, one of 5 still 9.
    const std::size_t room = drawn.Rooms[std::size_t(drawn.Room[std::size_t((row - 1) * drawn.Cols + col - 1)])].size();
    return std::max(SmallestEditList, int(room));
}

}  // namespace qv
