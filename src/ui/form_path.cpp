// The solving path of the puzzle being composed, step by step on the board.

#include "ui/form_main.h"

#include "solver/step_sentence.h"
#include "ui/difference_overlay.h"
#include "ui/path_steps.h"
#include "ui/sentence_words.h"

#include <QCoreApplication>
#include <QStyle>

#include <algorithm>

namespace qv {

namespace {

QString EndNote(const SolvingPath& path, int cols)
{
    switch (path.End) {
    case StepOutcome::Stuck:
        if (path.Finished())
            return PathText(QT_TRANSLATE_NOOP("SolvingPath", "%1手で解けます．")).arg(path.Steps.size());
        return PathText(QT_TRANSLATE_NOOP("SolvingPath", "この先は規則だけでは決まらず，探索が要ります．"));
    case StepOutcome::Contradiction:
        return QString::fromStdString(ConflictText(path.Failure, cols, SentenceLanguage()));
    case StepOutcome::Stopped:
    case StepOutcome::Progress:
        break;
    }
    return PathText(QT_TRANSLATE_NOOP("SolvingPath", "時間内に解き方が求まりませんでした．"));
}

}  // namespace

void TFormMain::BuildPathControl()
{
    ButtonPath = new TButton(PathText(QT_TRANSLATE_NOOP("SolvingPath", "解き方")), PanelVerdict);
    // The proposed given, offered only when there are several solutions,
    // covers it in the same place; the verdict panel has no other room on
    // a 1280 x 800 screen.
    ButtonPath->setGeometry(ButtonProposal->geometry());
    ButtonPath->stackUnder(ButtonProposal);
    ButtonPath->setEnabled(false);
    ButtonPath->setToolTip(PathText(
        QT_TRANSLATE_NOOP("SolvingPath", "唯一解の問題を規則で一手ずつ解く道筋を一覧にし，選んだ手を盤に囲んで示す．問題は変わらない．")));
    connect(ButtonPath, &QAbstractButton::clicked, this, [this] { Guard([this] { ButtonPathClick(); }); });
    PathSteps = new PathList(this);
    connect(PathSteps, &PathList::StepChosen, this, [this](int step) { Guard([this, step] { ShowPathStep(step); }); });
    connect(PathSteps, &QDialog::finished, this, [this] {
        PutPathViewBack();
        ClosePath();
    });
    PathWork = std::make_unique<PathWorker>(
        *this, WorkOutPath, [this](std::uint64_t ticket, const WorkedPath& worked) { ShowPath(ticket, worked); });
}

void TFormMain::OfferPath(const ComposingVerdict& verdict)
{
    ButtonPath->setEnabled(verdict.Result.Outcome == Verdict::Unique);
}

void TFormMain::DropPath()
{
    ButtonPath->setEnabled(false);
    PathSteps->hide();
    ClosePath();
}

void TFormMain::ButtonPathClick()
{
    // Asked again, the list starts over from the board as it was.
    PutPathViewBack();
    ClosePath();
    PathPuzzle = DrawnPuzzleOf(Model());
    PathTicket = PathWork->Request({PathPuzzle, SentenceLanguage()});
    PathSteps->Wait();
    if (!PathSteps->isVisible()) {
        // At the foot of the board, where it hides the least of a fitted
        // board; its frame, not known before it shows, is allowed for.
        const QPoint corner = PanelImage->mapToGlobal(PanelImage->rect().bottomLeft());
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        PathSteps->move(corner.x() + TrackBarUnit->width(), corner.y() - PathSteps->height() - titleBar);
    }
    PathSteps->show();
    PathSteps->raise();
    PathSteps->activateWindow();
}

void TFormMain::ShowPath(std::uint64_t ticket, const WorkedPath& worked)
{
    // A path of a board that has changed since would mislead.
    if (ticket != PathTicket)
        return;
    PathTicket = 0;
    PathShown = worked.Path;
    PathSteps->ShowLines(worked.Lines, EndNote(worked.Path, PathPuzzle.Cols));
}

void TFormMain::ShowPathStep(int step)
{
    const StepOutline outline = OutlineOfStep(PathShown, PathPuzzle, std::size_t(step));
    ClearHighlights();
    for (const CellPos cell : outline.Used)
        Highlight(cell, CellHighlight::HintBasis);
    for (const CellPos cell : outline.Changed)
        Highlight(cell, CellHighlight::Hint);
    Differences->ShowNumbers(outline.Decided);
    FollowPathStep(outline.Changed);
}

void TFormMain::FollowPathStep(const std::vector<CellPos>& cells)
{
    const QRect image(0, 0, BoardImage->Width(), BoardImage->Height());
    const auto inView = [&](CellPos cell) { return image.contains(CellPixels(cell).normalized()); };
    if (cells.empty() || std::ranges::any_of(cells, inView))
        return;
    if (!PathViewFrom)
        PathViewFrom = TPoint{BoardImage->OriginX, BoardImage->OriginY};
    const WorldPoint centre = CellCentre(Model(), cells.front());
    view_->PanTo(centre.X, centre.Y);
    DrawBoard();
    PathViewTo = {BoardImage->OriginX, BoardImage->OriginY};
}

void TFormMain::ClosePath()
{
    PathWork->Cancel();
    PathTicket = 0;
    // Only what the path put on the board is taken off it.
    if (PathShown.Steps.empty())
        return;
    PathShown = {};
    ClearHighlights();
    Differences->Clear();
    PathViewFrom.reset();
}

void TFormMain::PutPathViewBack()
{
    // Unless the user has moved the view since the path did.
    if (!PathViewFrom || PathViewTo != TPoint{BoardImage->OriginX, BoardImage->OriginY})
        return;
    BoardImage->SetOrigin(PathViewFrom->X, PathViewFrom->Y);
    view_->SyncScrollBars();
    DrawBoard();
}

}  // namespace qv
