// The command buttons, the menu and the help panel.

#include "ui/form_main.h"

#include "files/puzzle_naming.h"

#include <utility>

namespace qv {

namespace {

// Label and pattern pairs, one per board size, then every file.
QStringList FileFilter(const QString& label)
{
    QStringList filter;
    const QString sizes[] = {QString(), TFormMain::tr("(中)"), TFormMain::tr("(大)"), TFormMain::tr("(特大)")};
    // The labels in sizes run parallel to SizeSuffixes, whose length sets the loop, so a suffix
    // added there needs a label here too.
    for (std::size_t k = 0; k < SizeSuffixes.size(); ++k) {
        const std::string_view suffix = SizeSuffixes[k];
        // The list holds two strings a filter, label first, so the pair for size k starts at index
        // 2k.
        filter << label + sizes[k]
               << QStringLiteral("Quorvantile%1*.txt").arg(QString::fromUtf8(suffix.data(), qsizetype(suffix.size())));
    }
    filter << TFormMain::tr("すべて") << QStringLiteral("*.*");
    return filter;
}

}  // namespace

FileDialogSetup TFormMain::OpenDialogSetup() const
{
    return {QStringLiteral("txt"), QStringLiteral("Quorvantile"), QStringLiteral("."), FileFilter(tr("カルネド問題")), 1};
}

FileDialogSetup TFormMain::SaveDialogSetup(const QString& fileName) const
{
    return {QStringLiteral("txt"), fileName, QStringLiteral("."), FileFilter(tr("カルネド")), saveFilterIndex_};
}

void TFormMain::RadioGroupMenuClick()
{
    const int i = RadioGroupMenu->ItemIndex();
    // The other mode's panels go first, so that the column never asks for
    // more height than the screen has and the window does not grow.
    for (TPanel* panel : {PanelMondai, PanelVerdict, PanelPuzzle, PanelHojo})
        panel->hide();
    PanelMondai->setVisible(i == 0);
    PanelVerdict->setVisible(i == 0);
    PanelPuzzle->setVisible(i == 1);
    PanelHojo->setVisible(i == 1);
    if (i == 0) {
        session_->Compose();
        ShowButtons();
        FillNumberList(9);
    } else if (i == 1) {
        session_->ChooseSolving();
        ShowButtons();
    }
    // Needed in both modes: composing asks for a verdict, while solving hides the verdict panel
    // and cancels its work.
    RequestVerdict();
}

void TFormMain::ButtonNewClick()
{
    // Cleared before the question, so that a size picked later is not taken for an earlier
    // generate request, even when the answer here is no.
    GenerateOnSize = false;
    if (session_->Unsaved() && !boxes_->Confirm(tr("保存してませんが，新しい問題を作りますか ? ")))
        return;
    // No size starts out chosen; RadioGroupSizeClick returns on -1 should the reset reach it.
    RadioGroupSize->SetItemIndex(-1);
    RadioGroupSize->show();
}

void TFormMain::RadioGroupSizeClick()
{
    const int k = RadioGroupSize->ItemIndex();
    if (k < 0)
        return;
    // exchange reads the flag and clears it in one step, so one generate request uses up one
    // choice of size.
    if (std::exchange(GenerateOnSize, false)) {
        RadioGroupSize->hide();
        StartGenerating(k);
        return;
    }
    session_->New(std::size_t(k));
    FitBoard();
    DrawFrame();
    ShowTitle();
    // Filter indexes count from 1: size 0 picks filter 1, in the order FileFilter lists them.
    saveFilterIndex_ = k + 1;
    RadioGroupSize->hide();
    RequestVerdict();
}

bool TFormMain::ConfirmOpen()
{
    return !session_->Unsaved() || boxes_->Confirm(tr("保存してませんが，新しい問題を開きますか ? "));
}

void TFormMain::ButtonOpenClick(int tag)
{
    if (!ConfirmOpen())
        return;
    const std::optional<QString> path = boxes_->OpenFile(OpenDialogSetup());
    if (!path)
        return;
    OpenPuzzleFile(*path, tag);
}

void TFormMain::OpenPuzzleFile(const QString& path, int tag)
{
    // The file is read before OpenText starts, so a read that throws skips Adopt and the redraw.
    OpenText(session_->ReadToOpen(path.toStdString(), tag == 2), tag);
}

// Shared by files and pasted text. Tag 2 also loads the marks beside the game, provided the text
// came from a file; tag 1 switches to composing once the board is drawn. The verdict is requested
// last, as it depends on that mode.
void TFormMain::OpenText(OpenedText text, int tag)
{
    ShowRead(text.Read);
    session_->Adopt(std::move(text.Lines));
    ClearHighlights();
    SetStatus({});
    if (tag == 2 && text.FromFile)
        LoadMarksBeside(text.Name);
    session_->Opened(text.Name);
    ShowTitle();
    DrawBoard();
    if (tag == 1) {
        session_->Compose();
        ShowButtons();
    }
    RequestVerdict();
}

// The game is read already: marks that cannot be read are only reported.
void TFormMain::LoadMarksBeside(const std::string& gamePath)
{
    try {
        session_->TakeNotesBeside(gamePath);
    } catch (const std::exception& e) {
        SetStatus(tr("メモを読めませんでした：%1").arg(ErrorText(e)));
    }
}

void TFormMain::ButtonSaveClick(int tag)
{
    const std::optional<QString> path =
        boxes_->SaveFile(SaveDialogSetup(QString::fromStdString(session_->SaveName(tag == 2))));
    if (!path)
        return;
    session_->Save(path->toStdString(), tag == 2);
    if (tag == 1)
        ShowTitle();
}

void TFormMain::ButtonCloseClick()
{
    if (session_->Unsaved() && !boxes_->Confirm(tr("保存してませんが，終了しますか")))
        return;
    close();
}

void TFormMain::PanelSetsumeiMouseDown(Qt::MouseButton)
{
    PlaceHelp();
    MemoSetsumei->raise();
    MemoSetsumei->show();
}

void TFormMain::PanelSetsumeiMouseUp(Qt::MouseButton)
{
    MemoSetsumei->hide();
}

}  // namespace qv
