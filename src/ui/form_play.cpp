// Playing aids added later: keys over the board, redo, pencil marks, why a
// move was refused, and the game kept for resuming.

#include "ui/form_main.h"

#include "ui/board_image_widget.h"
#include "ui/refusal_text.h"

#include <QKeyEvent>

namespace qv {

namespace {

// X11 and Wayland key codes of the digit row, 1 to 9 and then 0: with
// Shift held the key reports a symbol, but its place still tells the digit.
constexpr quint32 DigitRowFirstCode = 10;
constexpr quint32 DigitRowLastCode = 19;

// The key code is asked first, so the keypad and an unshifted digit row answer directly. The scan
// code is the fallback for a key that reports another symbol, as Shift with a digit does on many
// layouts.
std::optional<int> DigitOf(const QKeyEvent& key)
{
    if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9)
        return key.key() - Qt::Key_0;
    const quint32 code = key.nativeScanCode();
    // Code 10 gives 1 and code 18 gives 9; code 19 gives 10, which the remainder turns into 0.
    if (code >= DigitRowFirstCode && code <= DigitRowLastCode)
        return int(code - DigitRowFirstCode + 1) % 10;
    return std::nullopt;
}

constexpr const char* KeyHelp =
    QT_TRANSLATE_NOOP("qv::TFormMain", "キー：数字で入れる，0かDeleteで消す．10から14は1に続けてすぐ0から4．Shift+数字でメモ．Ctrl+Zで戻る，Ctrl+Yでやり直す．");

}  // namespace

std::optional<CellPos> TFormMain::PointerCell() const
{
    // Where the board's own events last put the pointer, not where the
    // cursor is now: a key still waiting in the queue was pressed there.
    if (!BoardImage || !pointer_ || !BoardImageHost->rect().contains(pointer_->X, pointer_->Y))
        return std::nullopt;
    const NodePos cell = CellAtPoint(Model(), BoardImage->PixelToWorld(pointer_->X, pointer_->Y));
    if (!IsCell(Model(), cell))
        return std::nullopt;
    return CellPos{std::uint8_t(cell.Row), std::uint8_t(cell.Col)};
}

// True means the key belongs to play, even when nothing came of it: undo with its button disabled,
// a digit with the pointer off the board, or a key repeating. False leaves the key to the caller.
bool TFormMain::PlayKeyDown(const QKeyEvent& key)
{
    // Other modifier bits, such as the keypad's, are masked out, or the exact comparisons below
    // would fail on them.
    const Qt::KeyboardModifiers mods = key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && key.key() == Qt::Key_Z) {
        if (ButtonUndo->isEnabled())
            ButtonUndoClick();
        return true;
    }
    if ((mods == Qt::ControlModifier && key.key() == Qt::Key_Y) ||
        (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key.key() == Qt::Key_Z)) {
        if (ButtonRedo->isEnabled())
            ButtonRedoClick();
        return true;
    }
    const bool erase = key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
    const std::optional<int> digit = erase ? std::optional<int>(0) : DigitOf(key);
    if (!digit || (mods & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const std::optional<CellPos> cell = PointerCell();
    // A held key repeats; one press is one entry.
    if (Model().AppMode != Mode::Play || !cell || key.isAutoRepeat())
        return true;
    const std::vector<KeyEntry> entries =
        erase ? numberKeys_.Erase(cell->Row, cell->Col)
              : numberKeys_.Digit((mods & Qt::ShiftModifier) ? EntryKind::Mark : EntryKind::Number, cell->Row,
                                  cell->Col, Model().RoomOf(cell->Row, cell->Col).CellCount, *digit);
    for (const KeyEntry& entry : entries)
        EnterKeyEntry(entry);
    // A 1 may be the start of 10 to 14, so it can be held back until the next digit, or until
    // FlushWaitingKey enters it.
    if (numberKeys_.Waiting())
        keyWaitTimer_->start();
    return true;
}

// Redo and a left click on the board call this first, so that a digit typed earlier is entered
// before they act.
void TFormMain::FlushWaitingKey()
{
    keyWaitTimer_->stop();
    if (const std::optional<KeyEntry> entry = numberKeys_.Flush())
        EnterKeyEntry(*entry);
}

void TFormMain::EnterKeyEntry(const KeyEntry& entry)
{
    // Checked here as well as at the key press, since a held entry can arrive after the mode has
    // changed.
    if (Model().AppMode != Mode::Play || RefuseOnSolvedBoard())
        return;
    if (entry.Kind == EntryKind::Mark) {
        if (session_->ToggleMark(entry.Row, entry.Col, entry.Number))
            AfterPlayChange();
        BoardImageHost->repaint();
        return;
    }
    // No value means there is nothing to show. A value is not yet a refusal: ShowMove asks
    // Refused() and treats the rest as a move made.
    const std::optional<Refusal> refusal = session_->Type(entry.Row, entry.Col, entry.Number);
    if (!refusal)
        return;
    ShowMove(*refusal, entry.Row, entry.Col, entry.Number);
    BoardImageHost->repaint();
    CheckCompletion();
}

void TFormMain::ShowMove(const Refusal& refusal, int row, int col, int k)
{
    if (!refusal.Refused())
        AfterPlayChange();
    else
        ShowRefusal(refusal, row, col, k);
}

void TFormMain::AfterPlayChange()
{
    ClearHighlights();
    SetStatus({});
    DropAssist(AssistDrop::BoardChanged);
    autosaveTimer_->start();
}

// Stands before a change to the board: on a game already solved, completion is handled instead and
// true tells the caller to stop.
bool TFormMain::RefuseOnSolvedBoard()
{
    if (!session_->SolvedWhileRunning())
        return false;
    CheckCompletion();
    return true;
}

void TFormMain::ButtonRedoClick()
{
    FlushWaitingKey();
    // The flush may have entered a new move, which leaves nothing to redo, so the button is looked
    // at after it.
    if (RefuseOnSolvedBoard() || !ButtonRedo->isEnabled())
        return;
    const bool solved = session_->Redo();
    AfterPlayChange();
    if (solved)
        CheckCompletion();
}

void TFormMain::CheckBoxMemoClick()
{
    session_->SetAutoRemoval(CheckBoxMemo->isChecked());
}

void TFormMain::SetRedoEnabled(bool enabled)
{
    ButtonRedo->setEnabled(enabled);
}

// Without news, the line tells the keys, where a player looks for them.
void TFormMain::SetStatus(const QString& text)
{
    LabelStatus->setText(text.isEmpty() ? tr(KeyHelp) : text);
}

void TFormMain::ShowRefusal(const Refusal& refusal, int row, int col, int k)
{
    SetStatus(RefusalText(Model(), refusal, row, col, k));
    // ClearHighlights also stops the timer, so it has to come before the new cells are marked and
    // the timer is started again.
    ClearHighlights();
    for (std::size_t n = 0; n < refusal.CellCount; ++n)
        Highlight(refusal.Cells[n], CellHighlight::Refusal);
    if (refusal.CellCount > 0)
        refusalTimer_->start();
}

void TFormMain::Highlight(CellPos cell, CellHighlight highlight)
{
    highlights_.Set(cell.Row, cell.Col, highlight);
    // Drawing uses a grid where cells have odd coordinates and the edges lie between them: cell 3,
    // 5 is node 5, 9.
    DrawCell(std::uint8_t(2 * cell.Row - 1), std::uint8_t(2 * cell.Col - 1));
}

void TFormMain::ClearHighlights()
{
    refusalTimer_->stop();
    for (const CellPos cell : highlights_.Clear())
        DrawCell(std::uint8_t(2 * cell.Row - 1), std::uint8_t(2 * cell.Col - 1));
}

void TFormMain::AutosaveNow()
{
    if (!session_->WorthKeeping())
        return;
    saver_->Save(session_->InProgressText());
}

}  // namespace qv
