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
    board_->ResetPlay();
    DrawBoard();
    board_->MoveCount = 0;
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
}

void TFormMain::ButtonContinueClick()
{
    board_->AppMode = Mode::Play;
    StartTime = clock_->Now();
    Timer->start();
    ButtonMask(32);
    ButtonUndo->setEnabled(board_->MoveCount > 0);
}

void TFormMain::ButtonUndoClick()
{
    board_->Undo();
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
    boxes_->Inform(tr("　　お　め　で　と　う　　"));
    ButtonMask(395);
    if (State.ElapsedSeconds < State.BestTime)
        StoreBestTime(*board_, State, *clock_);
}

}  // namespace qv
