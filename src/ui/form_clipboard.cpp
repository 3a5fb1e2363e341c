// A puzzle through the clipboard, as its file holds it.

#include "ui/form_main.h"

#include "files/puzzle_naming.h"
#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace qv {

namespace {

// A pasted puzzle has no file to be named after, so it is named as a new
// puzzle of its size is.
std::string PastedPuzzleName(const PuzzleRead& read)
{
    const auto preset = std::ranges::find_if(SizePresets, [&](BoardSize size) {
        return size.Rows == read.Rows && size.Cols == read.Cols;
    });
    if (preset == SizePresets.end())
        return std::string(NewPuzzleStem);
    return NewPuzzleName(std::size_t(preset - SizePresets.begin()));
}

}  // namespace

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
    QGuiApplication::clipboard()->setText(QString::fromStdString(PuzzleText(Model(), 0, false)));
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
    std::vector<std::string> lines = PuzzleTextLines(text);
    // Read aside first, so that a text that is no puzzle leaves the mode,
    // the board and the question alone.
    const PuzzleRead read = ReadPuzzleText(lines, true);
    if (!ConfirmOpen())
        return;
    if (RadioGroupMenu->ItemIndex() != 1) {
        RadioGroupMenu->SetItemIndex(1);
        RadioGroupMenuClick();
    }
    OpenPuzzleLines(std::move(lines), ButtonOpenAll->Tag, PastedPuzzleName(read), false);
}

}  // namespace qv
