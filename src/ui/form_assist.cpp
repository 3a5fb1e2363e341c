// Check and hint: worked out on a thread of their own from a snapshot of
// the board, shown only if the board has not changed meanwhile.

#include "ui/form_main.h"

#include "solver/puzzle.h"
#include "ui/assist_text.h"

#include <chrono>

namespace qv {

namespace {

// A check of the largest boards may take long; the window waits no longer.
constexpr std::chrono::seconds AssistTimeLimit{30};

}  // namespace

void TFormMain::ButtonCheckClick()
{
    StartAssist(true);
}

void TFormMain::ButtonHintClick()
{
    StartAssist(false);
}

void TFormMain::StopAssist()
{
    if (!assistThread_.joinable())
        return;
    assistCancel_ = true;
    assistThread_.join();
}

void TFormMain::StartAssist(bool check)
{
    StopAssist();
    Puzzle puzzle = PuzzleOf(*board_);
    std::vector<std::uint8_t> numbers;
    std::vector<bool> entered;
    for (int r = 1; r <= board_->RowCount; ++r)
        for (int c = 1; c <= board_->ColCount; ++c) {
            numbers.push_back(board_->Cell(r, c).Number);
            entered.push_back(board_->Cell(r, c).Editable && board_->Cell(r, c).Number > 0);
        }
    SetStatus(check ? tr("答え合わせをしています…") : tr("ヒントを探しています…"));
    const std::uint32_t version = history_->Version();
    assistCancel_ = false;
    assistThread_ = std::thread([this, check, version, puzzle = std::move(puzzle), numbers = std::move(numbers),
                                 entered = std::move(entered)] {
        const SolveBudget budget{&assistCancel_, SolveBudget::Clock::now() + AssistTimeLimit};
        if (check) {
            CheckResult result = CheckNumbers(puzzle, numbers, entered, budget);
            QMetaObject::invokeMethod(
                this, [this, version, result = std::move(result)] { Guard([&] { ShowCheck(result, version); }); },
                Qt::QueuedConnection);
        } else {
            const Hint hint = NextDeduction(puzzle, numbers, budget);
            QMetaObject::invokeMethod(
                this, [this, version, hint] { Guard([&] { ShowHint(hint, version); }); }, Qt::QueuedConnection);
        }
    });
}

void TFormMain::ShowCheck(const CheckResult& result, std::uint32_t version)
{
    if (version != history_->Version() || assistCancel_)
        return;
    ClearHighlights();
    for (const CellPos cell : result.Marked)
        Highlight(cell, CellHighlight::Wrong);
    SetStatus(CheckText(result));
    MarkAssisted();
}

void TFormMain::ShowHint(const Hint& hint, std::uint32_t version)
{
    if (version != history_->Version() || assistCancel_)
        return;
    ClearHighlights();
    if (hint.Row > 0)
        Highlight({std::uint8_t(hint.Row), std::uint8_t(hint.Col)}, CellHighlight::Hint);
    SetStatus(HintText(hint));
    MarkAssisted();
}

void TFormMain::MarkAssisted()
{
    assisted_ = true;
    autosaveTimer_->start();
}

}  // namespace qv
