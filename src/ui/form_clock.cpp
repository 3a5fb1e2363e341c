// Start, pause, continue, the clock's tick and the completion of a puzzle.

#include "ui/form_main.h"

namespace qv {

void TFormMain::ButtonStartClick()
{
    if (session_->StartLosesMoves() && !boxes_->Confirm(tr("最初からやり直しますか ? ")))
        return;
    // The game given up is not offered back, not even before the next move.
    autosaveTimer_->stop();
    saver_->Remove();
    session_->Start();
    ClearHighlights();
    DrawBoard();
    FollowClock();
    ShowButtons();
}

void TFormMain::ButtonPauseClick()
{
    // A 1 typed before the pause still counts.
    FlushWaitingKey();
    DropAssist(AssistDrop::Paused);
    session_->Pause();
    FollowClock();
    ShowButtons();
    autosaveTimer_->start();
}

void TFormMain::ButtonContinueClick()
{
    session_->Resume();
    FollowClock();
    ShowButtons();
    // Pencil marks are steps of the history too.
    ButtonUndo->setEnabled(session_->History().CanUndo());
    ButtonRedo->setEnabled(session_->History().CanRedo());
}

void TFormMain::ButtonUndoClick()
{
    FlushWaitingKey();
    // The waiting key may have been the one that solved the board, and a
    // finished game's undo is off.
    if (RefuseOnSolvedBoard() || !ButtonUndo->isEnabled())
        return;
    // Taking back the move that spoilt a solved board solves it again.
    const bool solved = session_->Undo();
    AfterPlayChange();
    if (solved)
        CheckCompletion();
}

void TFormMain::FollowClock()
{
    // Started only when stopped, so that a tick keeps its second.
    if (session_->ClockRuns() && !Timer->isActive())
        Timer->start();
    else if (!session_->ClockRuns())
        Timer->stop();
}

void TFormMain::TimerTimer()
{
    ShowClock(session_->Tick());
}

void TFormMain::CheckCompletion()
{
    if (!session_->Finish())
        return;
    FollowClock();
    // A finished game is not offered back.
    autosaveTimer_->stop();
    saver_->Remove();
    // A game helped by a check or a hint is congratulated, and told why
    // its time is not kept.
    boxes_->Inform(session_->Helped() ? tr("　　お　め　で　と　う　　") + QStringLiteral("\n") +
                                            tr("答え合わせかヒントを使ったので，記録には残しません．")
                                      : tr("　　お　め　で　と　う　　"));
    ShowButtons();
    session_->KeepBestTime();
}

}  // namespace qv
