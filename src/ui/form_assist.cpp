// Check and hint: worked out on a thread of their own from a snapshot of
// the board, shown only if the board has not changed meanwhile.

#include "ui/form_main.h"

#include "solver/puzzle.h"
#include "ui/assist_text.h"

#include <utility>

namespace qv {

void TFormMain::ButtonCheckClick()
{
    StartAssist(true);
}

void TFormMain::ButtonHintClick()
{
    StartAssist(false);
}

void TFormMain::StartAssist(bool check)
{
    AssistOrder order{check, PuzzleOf(Model()), session_->Numbers(), session_->EnteredCells()};
    SetStatus(check ? tr("答え合わせをしています…") : tr("ヒントを探しています…"));
    AssistVersion = session_->History().Version();
    AssistTicket = AssistWork->Request(std::move(order));
}

void TFormMain::ShowAssist(std::uint64_t ticket, const AssistAnswer& answer)
{
    // An answer to an older request, or for a board changed since, is stale.
    if (ticket != AssistTicket)
        return;
    AssistTicket = 0;
    if (AssistVersion != session_->History().Version() || Model().AppMode != Mode::Play) {
        SetStatus(AssistDropText(Model().AppMode != Mode::Play ? AssistDrop::NotPlaying : AssistDrop::BoardChanged));
        return;
    }
    ClearHighlights();
    if (const auto* result = std::get_if<CheckResult>(&answer)) {
        for (const CellPos cell : result->Marked)
            Highlight(cell, CellHighlight::Wrong);
        SetStatus(CheckText(*result));
    } else {
        const Hint& hint = std::get<Hint>(answer);
        for (const CellPos cell : hint.Uses)
            Highlight(cell, CellHighlight::HintBasis);
        if (hint.Row > 0)
            Highlight({std::uint8_t(hint.Row), std::uint8_t(hint.Col)}, CellHighlight::Hint);
        SetStatus(HintText(hint, Model().ColCount));
    }
    MarkAssisted();
}

QString TFormMain::AssistDropText(AssistDrop why)
{
    switch (why) {
    case AssistDrop::Paused: return tr("中断したので，答えを出すのをやめました．");
    case AssistDrop::BoardChanged: return tr("盤が変わったので，答えを出すのをやめました．もう一度押してください．");
    case AssistDrop::NotPlaying: break;
    }
    return tr("解いている途中ではないので，答えを出すのをやめました．");
}

void TFormMain::DropAssist(AssistDrop why)
{
    if (AssistTicket == 0)
        return;
    AssistWork->Cancel();
    AssistTicket = 0;
    SetStatus(AssistDropText(why));
}

void TFormMain::MarkAssisted()
{
    session_->MarkHelped();
    autosaveTimer_->start();
}

}  // namespace qv
