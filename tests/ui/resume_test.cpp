/*
 * Checks that a game in progress survives the end of its window: one window plays a move and
 * writes it to the data folder, then StartAgain destroys that window and starts another, which
 * offers what it finds there. The log outlives each restart, so questions and errors add up over a
 * test, while every restart gets a new answer script. Other tests put damaged, old or linked files
 * into the folder first and check what the next start offers, sets aside or removes. A game is
 * written some time after the move, so its file has to be polled for before a restart.
 */
#include "form_fixture.h"

#include "files/best_time_records.h"

#include <QStandardPaths>

#include <filesystem>
#include <functional>
#include <set>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// The whole text is compared, including the puzzle name taken from the file name and the space at
// the end.
const QString ResumeQuestion = QStringLiteral("「Quorvantile7」の途中のゲームがあります．再開しますか ? ");

// Games kept in the data folder, played in one window and taken up in the
// next one started.
class ResumeTest : public FormTest {
protected:
    // writableLocation only names the folder and does not create it. Tests that put files there
    // before a window has saved a game call create_directories themselves.
    void SetUp() override
    {
        FormTest::SetUp();
        WriteFile(Path("Quorvantile7.txt"), ExamplePuzzle);
        dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    }

    std::string dataFolder;

    // A 1 placed in cell (1, 1) of the example.
    void PlayOneMove(TFormMain& window, ScriptedBoxes& answers, const char* name = "Quorvantile7.txt")
    {
        // SetItemIndex is followed by an explicit call of the click handler, so the menu choice
        // takes effect before the open button is used.
        window.RadioGroupMenu->SetItemIndex(1);
        window.RadioGroupMenuClick();
        answers.fileAnswers.push_back(Path(name));
        Click(window.ButtonOpenAll);
        Click(window.ButtonStart);
        const QPoint cell = [&] {
            // A point in cell (1, 1) in board coordinates, which have their origin in the middle
            // of the board: with 4 columns and 3 rows it is (-3, -2).
            const TPoint p = window.BoardImage->WorldToPixel(1 - window.Model().ColCount, 1 - window.Model().RowCount);
            return QPoint(p.X, p.Y);
        }();
        // A right click on an empty cell brings up the number group, and choosing there enters the
        // number. The group is checked first, since a choice in a hidden group would say nothing
        // about what a user can do.
        QTest::mouseClick(window.BoardImageHost, Qt::RightButton, {}, cell);
        ASSERT_TRUE(window.RadioGroupKazu->isVisible());
        Choose(window.RadioGroupKazu, 1);
        ASSERT_EQ(window.Model().Cell(1, 1).Number, 1);
    }

    // That move, once the window has kept it.
    void PlayAndKeep(TFormMain& window, ScriptedBoxes& answers, const char* name = "Quorvantile7.txt")
    {
        // An ASSERT that fails in PlayOneMove returns from that helper only. The wait below still
        // runs, and fails as well if the move was not made.
        PlayOneMove(window, answers, name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Kept(window.GameInProgressPath()); }, 3000));
    }

    static bool Kept(const std::string& path)
    {
        // Looks for the move in the play log: row, column and number, each four characters wide.
        // It matches only a 1 in (1, 1), the move that PlayOneMove makes.
        return ReadFile(QString::fromStdString(path)).find("   1   1   1\r\n") != std::string::npos;
    }

    // What a kill leaves: the window goes without a word, its files stay.
    // The next start answers its questions from the script.
    void StartAgain(std::deque<Answer> answers)
    {
        // The old window must be gone before the new one looks through the folder. It also owned
        // the object that boxes points to, so boxes is not valid again until it is set below.
        form.reset();
        auto scripted = std::make_unique<ScriptedBoxes>(log);
        scripted->askAnswers = std::move(answers);
        // Taken before the move into the window, after which scripted is empty. The window owns
        // the boxes from then on.
        boxes = scripted.get();
        form = std::make_unique<TFormMain>(std::move(scripted), std::make_unique<FakeClock>(now));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The offers come once the window shows the sample.
        QTest::qWait(20);
        // Catches a question that was expected and not asked. The opposite case, one question too
        // many, throws in ScriptedBoxes because the queue is empty.
        ASSERT_TRUE(boxes->askAnswers.empty()) << boxes->askAnswers.size() << " answers not asked for";
    }

    std::vector<std::string> FilesInData() const
    {
        std::vector<std::string> names;
        std::error_code error;
        // With an error code a missing folder gives an empty list instead of an exception. The
        // names are sorted because a directory is read in no fixed order.
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder, error))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    void ExpectTheGameResumed()
    {
        EXPECT_EQ(board().RowCount, 3);
        EXPECT_EQ(board().Cell(1, 1).Number, 1);
        EXPECT_TRUE(form->PanelPuzzle->isVisible());
        EXPECT_EQ(EnabledButtons(), "New Open Start Continue SaveGame OpenGame");
        EXPECT_TRUE(Kept(form->GameInProgressPath()));
    }
};

// Otherwise the first move after 開始 wrote over the game kept.
TEST_F(ResumeTest, AResumedGameIsAnUnsavedChange)
{
    PlayAndKeep(*form, *boxes);
    StartAgain({Answer::Yes});
    ExpectTheGameResumed();
    EXPECT_TRUE(form->State().UnsavedChanges);

    const struct {
        const char* command;
        std::function<void()> run;
        QString question;
    } commands[] = {
        {"open", [this] { Click(form->ButtonOpenAll); }, QStringLiteral("保存してませんが，新しい問題を開きますか ? ")},
        {"a file from outside", [this] { form->OpenFromOutside(Path("Quorvantile7.txt")); },
         QStringLiteral("保存してませんが，新しい問題を開きますか ? ")},
        {"new", [this] { form->ButtonNewClick(); }, QStringLiteral("保存してませんが，新しい問題を作りますか ? ")},
        {"close", [this] { Click(form->ButtonClose); }, QStringLiteral("保存してませんが，終了しますか")},
        {"start", [this] { Click(form->ButtonStart); }, QStringLiteral("最初からやり直しますか ? ")},
    };
    for (const auto& c : commands) {
        log.confirmations.clear();
        // One refusal for each command. No file dialog is scripted for the new window, so an open
        // that went on after the refusal would throw.
        boxes->confirmAnswers = {false};
        c.run();
        EXPECT_EQ(log.confirmations, std::vector<QString>{c.question}) << c.command;
        EXPECT_EQ(board().Cell(1, 1).Number, 1) << c.command;
        EXPECT_TRUE(form->isVisible()) << c.command;
        EXPECT_TRUE(Kept(form->GameInProgressPath())) << c.command;
    }
}

// Not at the next move: a window killed before it would offer it again.
TEST_F(ResumeTest, AGameGivenUpByStartIsRemovedAtOnce)
{
    PlayAndKeep(*form, *boxes);
    Click(form->ButtonPause);
    boxes->confirmAnswers = {true};
    Click(form->ButtonStart);
    EXPECT_EQ(log.confirmations.back(), QStringLiteral("最初からやり直しますか ? "));
    // The file is removed with a delay, so the restart has to wait for it; otherwise the new
    // window could still find the game.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !fs::exists(form->GameInProgressPath()); }, 3000));
    StartAgain({});
    EXPECT_TRUE(log.questions.empty());
}

// Only 破棄 loses the game; Esc and closing the box answer 後で.
TEST_F(ResumeTest, OnlyDiscardLosesTheKeptGame)
{
    PlayAndKeep(*form, *boxes);
    StartAgain({Answer::Later});
    EXPECT_EQ(log.questions, std::vector<QString>{ResumeQuestion});
    EXPECT_EQ(board().RowCount, 17) << "the sample, as at every start";
    EXPECT_FALSE(form->State().UnsavedChanges);

    StartAgain({Answer::Discard});
    // The log is not cleared between starts: one question from the first restart and one from the
    // second make 2, and the third adds none.
    EXPECT_EQ(log.questions.size(), 2u) << "kept for later, it is offered again";
    EXPECT_EQ(board().RowCount, 17);
    StartAgain({});
    EXPECT_EQ(log.questions.size(), 2u) << "a discarded game is gone";
    EXPECT_TRUE(FilesInData().empty());
}

// Each window keeps its own game, and every one comes back.
TEST_F(ResumeTest, GamesOfTwoWindowsAreKeptApart)
{
    std::string other = ExamplePuzzle;
    // Puts a given 3 into (1, 3), which is empty in the example. That cell tells the two games
    // apart once one of them is resumed.
    other.replace(other.find("|  2|   |"), 9, "|  2|3  |");
    WriteFile(Path("Quorvantile8.txt"), other);
    ScriptedBoxes::Log secondLog;
    auto secondBoxes = std::make_unique<ScriptedBoxes>(secondLog);
    // The reference is taken before the pointer is moved away. It is valid only while the second
    // window lives.
    ScriptedBoxes& secondAnswers = *secondBoxes;
    auto second = std::make_unique<TFormMain>(std::move(secondBoxes), std::make_unique<FakeClock>(now));
    second->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
    EXPECT_NE(second->GameInProgressPath(), form->GameInProgressPath());

    PlayAndKeep(*form, *boxes);
    PlayAndKeep(*second, secondAnswers, "Quorvantile8.txt");
    second.reset();
    EXPECT_TRUE(secondLog.errors.empty());

    // The order of the offers is not fixed, so the questions are compared as a set. Whichever game
    // is offered second is the one resumed.
    StartAgain({Answer::Later, Answer::Yes});
    ASSERT_EQ(log.questions.size(), 2u);
    EXPECT_EQ(std::set<QString>(log.questions.begin(), log.questions.end()),
              (std::set<QString>{ResumeQuestion, QStringLiteral("「Quorvantile8」の途中のゲームがあります．再開しますか ? ")}));
    ExpectTheGameResumed();
    // If the second question was about Quorvantile7, (1, 3) is empty; otherwise it holds the 3 of
    // Quorvantile8.
    EXPECT_EQ(board().Cell(1, 3).Number, log.questions[1] == ResumeQuestion ? 0 : 3);

    // Both games are still in the folder: one was put off, and the resumed one is kept by the
    // window that took it up.
    StartAgain({Answer::Discard, Answer::Discard});
    EXPECT_TRUE(FilesInData().empty());
}

// The records are needed only once the game is solved.
TEST_F(ResumeTest, ARecordsFileThatCannotBeReadCostsTheGameNothing)
{
    const struct {
        const char* what;
        std::function<void()> spoil;
        QString says;
    } cases[] = {
        {"a folder", [this] { QDir(dir.path()).mkdir(QStringLiteral("RecQuorvantile.txt")); },
         QStringLiteral("ファイル「RecQuorvantile.txt」を開けません。")},
        {"a time that is no number",
         [this] { WriteFile(Path("RecQuorvantile.txt"), RecordLine("Quorvantile7", 0, "2026/01/01").replace(29, 1, "x") + "\r\n"); },
         QStringLiteral("記録ファイルの 1 行目が読めません。")},
    };
    for (const auto& c : cases) {
        PlayAndKeep(*form, *boxes);
        // The path may be a folder or a file, and each call removes only its own kind.
        QDir(Path("RecQuorvantile.txt")).removeRecursively();
        QFile::remove(Path("RecQuorvantile.txt"));
        c.spoil();
        StartAgain({Answer::Yes});
        ExpectTheGameResumed();
        EXPECT_EQ(form->LabelStatus->text(),
                  c.says + QStringLiteral(" ゲームは続けられます．記録は解き終えたときに使います．"))
            << c.what;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ソラネパズル　カルネド　　　Quorvantile7     60000分 0秒")) << c.what;
        EXPECT_EQ(FilesInData().size(), 1u) << c.what << ": nothing set aside";
        Click(form->ButtonContinue);
        EXPECT_EQ(board().AppMode, Mode::Play) << c.what;
        Click(form->ButtonPause);
        QDir(Path("RecQuorvantile.txt")).removeRecursively();
        QFile::remove(Path("RecQuorvantile.txt"));
        // Discarding empties the data folder, so the next case starts with a single game again and
        // the count of 1 above holds.
        StartAgain({Answer::Discard});
    }
}

TEST_F(ResumeTest, WhatInterruptedSavesLeftIsRemovedAtStart)
{
    fs::create_directories(dataFolder);
    const fs::path old = fs::path(dataFolder) / ".qv-0123456789";
    const fs::path fresh = fs::path(dataFolder) / ".qv-ABCDEFGHIJ";
    for (const fs::path& path : {old, fresh})
        WriteFile(QString::fromStdString(path), std::string(1 << 20, 'x'));
    // The two files differ in age alone: one is dated an hour back, the other was written just
    // now.
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(1));
    StartAgain({});
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(fresh)) << "a save of another window may still be writing it";
}

// The data folder is the program's own: no link there leads out of it.
TEST_F(ResumeTest, ALinkInTheDataFolderIsNeitherFollowedNorRead)
{
    fs::create_directories(dataFolder);
    // The link points to a file that does not exist yet. Writing through it would create
    // outside.txt, so its absence shows that the link itself was replaced.
    fs::create_symlink(Path("outside.txt").toStdString(), form->GameInProgressPath());
    PlayAndKeep(*form, *boxes);
    // symlink_status looks at the entry itself; a plain status would follow a link and report its
    // target.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(form->GameInProgressPath())));
    EXPECT_FALSE(QFile::exists(Path("outside.txt")));

    const std::string kept = ReadFile(QString::fromStdString(form->GameInProgressPath()));
    fs::remove(form->GameInProgressPath());
    WriteFile(Path("outside.txt"), kept);
    // The target is a complete game, and the name is one that a start accepts for a regular file.
    // Only its being a link keeps it from being offered.
    fs::create_symlink(Path("outside.txt").toStdString(), fs::path(dataFolder) / "game-in-progress.txt");
    StartAgain({});
    EXPECT_TRUE(log.questions.empty());
    EXPECT_EQ(ReadFile(Path("outside.txt")), kept);
}

// The one file that earlier versions kept for every window.
TEST_F(ResumeTest, AGameKeptByAnEarlierVersionComesBack)
{
    PlayAndKeep(*form, *boxes);
    const std::string kept = ReadFile(QString::fromStdString(form->GameInProgressPath()));
    form.reset();
    // Removed after the window is gone, so that nothing but the file written below is there to be
    // found.
    fs::remove_all(dataFolder);
    fs::create_directories(dataFolder);
    WriteFile(QString::fromStdString(dataFolder + "/game-in-progress.txt"), kept);
    StartAgain({Answer::Yes});
    ExpectTheGameResumed();
    // The game now has the window's own file name, and the old name is gone, so it cannot be
    // offered twice.
    EXPECT_EQ(FilesInData(), std::vector<std::string>{fs::path(form->GameInProgressPath()).filename()});
}

TEST_F(ResumeTest, AKeptGameThatCannotBeReadIsSetAsideNamingItsLine)
{
    PlayAndKeep(*form, *boxes);
    std::string kept = ReadFile(QString::fromStdString(form->GameInProgressPath()));
    form.reset();
    // Line 7 of the file, line 2 of its game: a grid line cut short.
    kept.replace(kept.find("+---+---+"), 9, "+--");
    const std::string path = dataFolder + "/game-cut.txt";
    fs::remove_all(dataFolder);
    fs::create_directories(dataFolder);
    WriteFile(QString::fromStdString(path), kept);
    StartAgain({Answer::Yes});
    ASSERT_EQ(log.errors.size(), 1u);
    // The name comes from the new window's path and not from game-cut.txt: the window takes the
    // file over before it reads the game.
    const std::string aside = fs::path(form->GameInProgressPath()).string() + ".bad";
    EXPECT_EQ(log.errors.front(), QStringLiteral("途中のゲームを読めませんでした：途中のゲームの 7 行目が読めません。\n「%1」として残してあります．")
                                      .arg(QString::fromStdString(aside)));
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(board().RowCount, 17);
    log.errors.clear();
    StartAgain({});
    EXPECT_EQ(log.questions.size(), 1u) << "not offered again";
}

TEST_F(ResumeTest, ADataFolderThatCannotBeMadeIsNamedWithTheReason)
{
    WriteFile(dir.filePath(QStringLiteral("data")), "a file where the data folder goes");
    // PlayAndKeep would not do here, as it waits for a file that can never be written. The move
    // itself still has to succeed.
    PlayOneMove(*form, *boxes);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->LabelStatus->text().startsWith(QStringLiteral("途中経過")); }, 3000));
    EXPECT_EQ(form->LabelStatus->text().toStdString(), QStringLiteral("途中経過を保存できません：フォルダ「%1」を作れません：その名前のファイルがあります。")
                                             .arg(dir.filePath(QStringLiteral("data"))).toStdString());
}

}  // namespace
}  // namespace qv::test
