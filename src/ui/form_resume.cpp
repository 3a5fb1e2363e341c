// The games kept for resuming: offered at start, one after another, until
// the player takes one up.

#include "ui/form_main.h"

#include "disk/escaped_text.h"
#include "files/kept_games.h"

namespace qv {

namespace {

// Of a name read from a file, as much as a question shows.
constexpr qsizetype ShownNameChars = 40;

QString ShownName(const std::string& name)
{
    const QString shown = QString::fromStdString(PrintablePath(name));
    return shown.size() > ShownNameChars ? shown.left(ShownNameChars) + QStringLiteral("…") : shown;
}

}  // namespace

void TFormMain::OfferResume()
{
    for (const std::string& path : KeptGamesToOffer(saver_->Path()))
        if (OfferKeptGame(path))
            return;
}

bool TFormMain::OfferKeptGame(const std::string& path)
{
    GameInProgress game;
    try {
        game = ReadKeptGame(path);
    } catch (const std::exception& e) {
        SetAside(path, e);
        return false;
    }
    const QString puzzle = game.PuzzleName.empty() ? tr("見本の問題") : tr("「%1」").arg(ShownName(game.PuzzleName));
    switch (boxes_->Ask(tr("%1の途中のゲームがあります．再開しますか ? ").arg(puzzle), tr("再開する"), tr("後で"),
                        tr("破棄する"))) {
    case Answer::Later:
        return false;
    case Answer::Discard:
        DiscardKeptGame(path);
        return false;
    case Answer::Yes:
        break;
    }
    // Another window may have taken it up meanwhile.
    const std::string& ownPath = saver_->Path();
    if (!TakeKeptGame(path, ownPath))
        return false;
    std::optional<PuzzleRead> read;
    try {
        read = ReadGameLines(game);
    } catch (const std::exception& e) {
        SetAside(ownPath, e);
        return false;
    }
    ShowRead(*read);
    session_->TakeUp(game);
    NameResumedPuzzle(game.PuzzleName);
    RadioGroupMenu->SetItemIndex(1);
    RadioGroupMenuClick();
    // As after Pause: Continue counts on from the kept time.
    session_->Pause();
    ShowButtons();
    DrawBoard();
    return true;
}

// Set aside, so that the question does not come back and nothing is lost.
void TFormMain::SetAside(const std::string& path, const std::exception& error)
{
    const std::string aside = qv::SetAside(path);
    boxes_->ShowError(tr("途中のゲームを読めませんでした：%1\n「%2」として残してあります．")
                          .arg(ErrorText(error), QString::fromStdString(PrintablePath(aside))));
}

// A records file that cannot be read now is named so that it can be
// mended before the game is solved.
void TFormMain::NameResumedPuzzle(const std::string& name)
{
    try {
        if (session_->NameResumed(name))
            ShowTitle();
    } catch (const std::exception& e) {
        ShowTitle();
        SetStatus(tr("%1 ゲームは続けられます．記録は解き終えたときに使います．").arg(ErrorText(e)));
    }
}

}  // namespace qv
