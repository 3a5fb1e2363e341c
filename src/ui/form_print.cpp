// The board on paper and in a PDF, drawn as the tool draws it, and the
// menu that holds these and the clipboard's commands.

#include "ui/form_main.h"

#include "disk/safe_save.h"
#include "view/board_picture.h"
#include "view/booklet.h"

#include <QLocale>
#include <QMenu>

namespace qv {

namespace {

// Paper as the user's measurement system has it.
Paper LocalPaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

}  // namespace

void TFormMain::BuildShareMenu()
{
    ButtonShare = new TButton(tr("印刷・共有"), PanelView);
    ButtonShare->setGeometry(16, 36, 100, 28);
    PanelView->setFixedHeight(68);
    auto* menu = new QMenu(ButtonShare);
    ActionPrint = menu->addAction(tr("印刷"));
    ActionSavePdf = menu->addAction(tr("PDFに保存"));
    menu->addSeparator();
    ActionCopy = menu->addAction(tr("問題をコピー") + QStringLiteral("\tCtrl+C"));
    ActionPaste = menu->addAction(tr("問題を貼り付け") + QStringLiteral("\tCtrl+V"));
    ButtonShare->setMenu(menu);
    const auto on = [this](QAction* action, void (TFormMain::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { Guard([&] { (this->*handler)(); }); });
    };
    on(ActionPrint, &TFormMain::ActionPrintClick);
    on(ActionSavePdf, &TFormMain::ActionSavePdfClick);
    on(ActionCopy, &TFormMain::ActionCopyClick);
    on(ActionPaste, &TFormMain::ActionPasteClick);
}

// The board as it stands, a game with the numbers entered so far, alone on
// a page with the puzzle's name under it.
VectorDrawing TFormMain::PrintedBoard() const
{
    return [puzzles = std::vector<BookletPuzzle>{{PictureOf(Model()), State().PuzzleName, {}, {}}}](VectorCanvas& canvas) {
        DrawBooklet(canvas, puzzles, {1, false});
    };
}

void TFormMain::ActionPrintClick()
{
    boxes_->Print(QString::fromStdString(State().PuzzleName), PrintedBoard());
}

void TFormMain::ActionSavePdfClick()
{
    const FileDialogSetup setup{QStringLiteral("pdf"), QString::fromStdString(State().PuzzleName + ".pdf"),
                                QStringLiteral("."), {QStringLiteral("PDF"), QStringLiteral("*.pdf")}, 1};
    const std::optional<QString> path = boxes_->SaveFile(setup);
    if (!path)
        return;
    SaveFileContent(path->toStdString(),
                    VectorFileContent(VectorFormat::Pdf, PaperSize(LocalPaper()), State().PuzzleName, PrintedBoard()));
}

}  // namespace qv
