// A puzzle through the clipboard, as its file holds it.

#include "ui/form_main.h"

#include "files/text_file.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qv {

bool TFormMain::ClipboardKeyDown(const QKeyEvent& key)
{
    if (key.matches(QKeySequence::Copy))
        ActionCopyClick();
    else if (key.matches(QKeySequence::Paste))
        ActionPasteClick();
    else
        return false;
    return true;
}

void TFormMain::ActionCopyClick()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(session_->PuzzleText()));
}

// As the game-open button opens a file: the same reader, the same question
// about unsaved changes, and nothing at all while the clock runs.
void TFormMain::ActionPasteClick()
{
    if (session_->ClockRuns())
        return;
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    if (text.size() > MaxPuzzleFileBytes) {
        boxes_->ShowError(tr("貼り付けた文字は %1 バイトを超えているので，パズルとして読みません。").arg(MaxPuzzleFileBytes));
        return;
    }
    // Read aside first, so that a text that is no puzzle leaves the mode,
    // the board and the question alone.
    OpenedText pasted = ReadPastedText(text);
    if (!ConfirmOpen())
        return;
    if (RadioGroupMenu->ItemIndex() != 1) {
        RadioGroupMenu->SetItemIndex(1);
        RadioGroupMenuClick();
    }
    session_->LoadRecords();
    OpenText(std::move(pasted), ButtonOpenAll->Tag);
}

}  // namespace qv
