// The games kept for resuming: offered at start, one after another, until
// the player takes one up.

#include "ui/form_main.h"

#include "disk/escaped_text.h"
#include "disk/safe_save.h"
#include "files/game_in_progress.h"
#include "files/kept_games.h"
#include "files/puzzle_naming.h"
#include "files/text_file.h"

#include <chrono>
#include <filesystem>

namespace qv {

namespace {

// A save still under way is seconds old; what an interrupted one left is
// older than this.
constexpr std::chrono::minutes LeftoverAge{5};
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
    const std::string folder = std::filesystem::path(saver_->Path()).parent_path();
    RemoveLeftoverTemporaries(folder, LeftoverAge);
    for (const std::string& path : KeptGameFiles(folder))
        if (OfferKeptGame(path))
            return;
}

bool TFormMain::OfferKeptGame(const std::string& path)
{
    GameInProgress game;
    try {
        game = ReadGameInProgress(LoadTextLines(path));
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
    MemoMondai = game.GameLines;
    session_->Restart();
    session_->TakeNotes(game.Notes);
    NameResumedPuzzle(game.PuzzleName);
    RadioGroupMenu->SetItemIndex(1);
    RadioGroupMenuClick();
    // As after Pause: Continue counts on from the kept time.
    session_->Pause();
    ShowButtons();
    DrawBoard();
    // Kept, but in no file of the player's: leaving it asks first.
    State.UnsavedChanges = true;
    return true;
}

// Set aside, so that the question does not come back and nothing is lost.
void TFormMain::SetAside(const std::string& path, const std::exception& error)
{
    const std::string aside = qv::SetAside(path);
    boxes_->ShowError(tr("途中のゲームを読めませんでした：%1\n「%2」として残してあります．")
                          .arg(ErrorText(error), QString::fromStdString(PrintablePath(aside))));
}

// The records are needed only when the game is solved: a records file that
// cannot be read now costs the game nothing but its best time, and is
// named so that it can be mended before then.
void TFormMain::NameResumedPuzzle(const std::string& name)
{
    if (name.empty()) {
        State.BestTime = 0;   // the sample, as at start
        return;
    }
    try {
        session_->LoadRecords();
        session_->Name(name);
        ShowTitle();
    } catch (const std::exception& e) {
        State.PuzzleName = PuzzleNameFromPath(name);
        State.BestTime = NoRecordTime;
        ShowTitle();
        SetStatus(tr("%1 ゲームは続けられます．記録は解き終えたときに使います．").arg(ErrorText(e)));
    }
}

}  // namespace qv
