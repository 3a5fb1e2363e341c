// Start, pause, continue, the clock's tick and the completion of a puzzle.

#include "ui/form_main.h"

#include "files/best_time_records.h"
#include "files/captions.h"
#include "view/pixel_math.h"

namespace qv {

void TFormMain::ButtonStartClick()
{
    if (board_->MoveCount > 0 && State.UnsavedChanges &&
        !boxes_->Confirm(tr("最初からやり直しますか ? ")))
        return;
    // The game given up is not offered back, not even before the next move.
    autosaveTimer_->stop();
    saver_->Remove();
    board_->ResetPlay();
    marks_->Clear();
    ClearHighlights();
    DrawBoard();
    board_->MoveCount = 0;
    history_->Restart();
    assisted_ = false;
    board_->AppMode = Mode::Play;
    State.ElapsedBase = 0;
    StartTime = clock_->Now();
    Timer->start();
    ButtonMask(32);
}

void TFormMain::ButtonPauseClick()
{
    board_->AppMode = Mode::Idle;
    Timer->stop();
    State.ElapsedBase = State.ElapsedSeconds;
    ButtonMask(459);
    autosaveTimer_->start();
}

void TFormMain::ButtonContinueClick()
{
    board_->AppMode = Mode::Play;
    StartTime = clock_->Now();
    Timer->start();
    ButtonMask(32);
    // Pencil marks are steps of the history too.
    ButtonUndo->setEnabled(history_->CanUndo());
    ButtonRedo->setEnabled(history_->CanRedo());
}

void TFormMain::ButtonUndoClick()
{
    history_->Undo();
    AfterPlayChange();
}

void TFormMain::TimerTimer()
{
    constexpr double SecondsPerDay = 24.0 * 3600.0;
    State.ElapsedSeconds = State.ElapsedBase + RoundToInt32((clock_->Now() - StartTime) * SecondsPerDay);
    SetTimeCaption(ClockText(State.ElapsedSeconds));
}

void TFormMain::CheckCompletion()
{
    if (!board_->IsSolved())
        return;
    Timer->stop();
    // A finished game is not offered back.
    autosaveTimer_->stop();
    saver_->Remove();
    // A game helped by a check or a hint is congratulated, and told why
    // its time is not kept.
    boxes_->Inform(assisted_ ? tr("　　お　め　で　と　う　　") + QStringLiteral("\n") +
                                   tr("答え合わせかヒントを使ったので，記録には残しません．")
                             : tr("　　お　め　で　と　う　　"));
    ButtonMask(395);
    if (!assisted_ && State.ElapsedSeconds < State.BestTime)
        StoreBestTime(*board_, State, *clock_);
}

}  // namespace qv
