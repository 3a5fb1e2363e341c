/*
 * Drives the window with simulated keys and clicks and checks what follows in the board model, the
 * pencil marks, the status label, the drawn cells and the files on disk. A bare digit goes to the
 * cell the pointer was left on, so Type takes a cell as well as a key. Saved files, hint answers
 * and fading outlines come with a delay and are polled with qWaitFor. The PlayTest board has 3
 * rows of 4 cells with the solution 1231, 3142, 1321, and a number n needs at least n cells
 * between it and the next n in its row or column.
 */
#include "play_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>

#include <filesystem>

namespace qv::test {
namespace {

TEST_F(PlayTest, SolvedWithTheKeysAlone)
{
    Type(2, 1, Qt::Key_1);   // refused: the room holds a 1 already
    EXPECT_EQ(board().Cell(2, 1).Number, 0);
    // Six of these seven entries are taken. The 3 for (2, 4) is refused: only two cells lie
    // between it and the 3 in (2, 1), where three are needed.
    for (const auto& [row, col, key] : {std::tuple{1, 1, Qt::Key_1}, {2, 1, Qt::Key_3}, {2, 2, Qt::Key_1},
                                        {3, 2, Qt::Key_3}, {3, 3, Qt::Key_2}, {2, 4, Qt::Key_3}, {2, 4, Qt::Key_2}})
        Type(row, col, key);
    EXPECT_EQ(Row(2), "3142") << "a 3 too close to the 3 in the row, then a 2";
    EXPECT_EQ(board().CurrentNumber, 2);
    Type(2, 4, Qt::Key_Delete);
    EXPECT_EQ(board().Cell(2, 4).Number, 0);
    EXPECT_EQ(board().CurrentNumber, 2) << "emptying keeps the chosen number";
    Type(2, 4, Qt::Key_2);
    Type(1, 4, Qt::Key_1);
    Type(1, 3, Qt::Key_3);
    // Only (3, 4) is still empty here. The box must come from the move that fills the last cell,
    // not before.
    EXPECT_TRUE(log.informations.empty());
    Type(3, 4, Qt::Key_1);
    EXPECT_EQ(log.informations, std::vector<QString>{CongratulationText});
    EXPECT_EQ(EnabledButtons(), "New Open Start SaveGame OpenGame");
    // Six numbers from the loop, one Delete and four more numbers make 11. Emptying a cell counts
    // as a move; the two refused entries do not.
    EXPECT_EQ(board().MoveCount, 11);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !GameKept(); }, 3000)) << "a finished game is not offered back";
}

TEST_F(PlayTest, KeysOffTheBoardOrWhilePausedDoNothing)
{
    // This pixel is in the image but outside the cells, so the first 1 has no cell to go to. The
    // second has one, but the game is paused by then.
    QTest::mouseMove(form->BoardImageHost, {2, 2});
    Key(Qt::Key_1);
    Point(1, 1);
    Click(form->ButtonPause);
    Key(Qt::Key_1);
    EXPECT_EQ(board().MoveCount, 0);
}

TEST_F(PlayTest, RedoUntilANewMove)
{
    Type(1, 1, Qt::Key_1);
    Type(2, 1, Qt::Key_3);
    EXPECT_FALSE(form->ButtonRedo->isEnabled());
    // The shortcut and the button work on one history: the first takes back the 3, the second the
    // 1, which leaves both cells at 0.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Click(form->ButtonUndo);
    EXPECT_EQ(Row(1).substr(0, 1) + Row(2).substr(0, 1), "00");
    EXPECT_TRUE(form->ButtonRedo->isEnabled());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(board().Cell(1, 1).Number, 1);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(board().Cell(2, 1).Number, 3);
    EXPECT_FALSE(form->ButtonRedo->isEnabled());

    // Undoing the 3 leaves one move to redo. The new 1 in (3, 4) discards it, so Ctrl+Y finds
    // nothing and (2, 1) stays empty.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Type(3, 4, Qt::Key_1);
    EXPECT_FALSE(form->ButtonRedo->isEnabled());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(board().Cell(2, 1).Number, 0);
    // Undo lowers the count: two moves, less the undone 3, plus the new 1.
    EXPECT_EQ(board().MoveCount, 2);

    Click(form->ButtonPause);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board().MoveCount, 2) << "undo is off while paused, as its button";
}

TEST_F(PlayTest, PencilMarksAndTheirAutomaticRemoval)
{
    // Marks are drawn only in cells that are large enough. They show at 20, and the same mark is
    // hidden at 5 at the end of the test.
    form->TrackBarUnit->setValue(20);
    for (const auto& [row, col] : {std::pair{1, 1}, {2, 1}, {1, 4}})
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_3})
            Type(row, col, key, Qt::ShiftModifier);
    EXPECT_TRUE(CellShows(1, 1, MarkInk));
    // Shift with a digit is a toggle: (1, 1) held {1, 3}, and the second 3 leaves {1}.
    Type(1, 1, Qt::Key_3, Qt::ShiftModifier);
    EXPECT_EQ(form->Marks().At(1, 1), NumberSet::Of(1));

    Click(form->CheckBoxMemo);
    Type(2, 1, Qt::Key_3);
    EXPECT_EQ(form->Marks().At(2, 1), NumberSet()) << "a number clears its cell";
    EXPECT_EQ(form->Marks().At(1, 1), NumberSet::Of(1)) << "no 3 to remove";
    // Two cells lie between (1, 4) and (1, 1) and a 1 needs only one, so a 1 is still possible in
    // (1, 1) and its mark stays.
    Type(1, 4, Qt::Key_1);
    EXPECT_EQ(form->Marks().At(1, 1), NumberSet::Of(1)) << "out of reach of the 1";
    Key(Qt::Key_Z, Qt::ControlModifier);
    Type(1, 1, Qt::Key_1);
    EXPECT_FALSE(CellShows(1, 1, MarkInk));
    // Marks belong to the undo history too: taking back the 1 restores the mark that entering it
    // had cleared.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Marks().At(1, 1), NumberSet::Of(1));
    EXPECT_TRUE(CellShows(1, 1, MarkInk));

    form->TrackBarUnit->setValue(5);
    EXPECT_FALSE(CellShows(1, 1, MarkInk)) << "too small to show";
}

TEST_F(PlayTest, ARefusedMoveOutlinesWhatForbidsItForAMoment)
{
    ClickBoard(Qt::RightButton, CellPixel(3, 1));   // choose the given 1
    // The left button enters the number that the right button picked. It is refused because the 1
    // in (3, 1) is directly below, with no cell between.
    ClickBoard(Qt::LeftButton, CellPixel(2, 1));
    EXPECT_TRUE(CellShows(3, 1, RefusalInk));
    EXPECT_FALSE(CellShows(1, 1, RefusalInk));
    EXPECT_EQ(form->LabelStatus->text(), QStringLiteral("同じ列の１が近すぎます．間に１マス以上必要です．"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !CellShows(3, 1, RefusalInk); }, 3000));

    // Here the refused cell is itself the obstacle, so the given is outlined in its own cell.
    Type(3, 1, Qt::Key_2);
    EXPECT_TRUE(CellShows(3, 1, RefusalInk));
    EXPECT_EQ(form->LabelStatus->text(), QStringLiteral("最初から入っている数は変更できません．"));
    // The given 4 in (2, 3) is directly above and in the same room. Both rules are broken, so the
    // message joins both reasons and one cell is outlined.
    Type(3, 3, Qt::Key_4);
    EXPECT_EQ(form->LabelStatus->text(),
              QStringLiteral("この部屋にはもう４があります．同じ列の４が近すぎます．間に４マス以上必要です．"));
    EXPECT_TRUE(CellShows(2, 3, RefusalInk));
    Type(3, 3, Qt::Key_2);
    EXPECT_TRUE(form->LabelStatus->text().startsWith(QStringLiteral("キー："))) << "back to the keys";
}

TEST_F(PlayTest, AGameEndedMidwayComesBackPausedWithItsMarks)
{
    // Moves the fake clock and calls the timer handler directly, so 65 seconds pass without
    // waiting. They come back below as 1 minute 5 seconds.
    now += 65 * Second;
    form->TimerTimer();
    Type(1, 1, Qt::Key_1);
    Type(2, 1, Qt::Key_3);
    Type(1, 4, Qt::Key_2, Qt::ShiftModifier);
    const QString path = QString::fromStdString(form->GameInProgressPath());
    // What a kill leaves behind: the file as written after the last move.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ReadFile(path).find("\r\n1 4 2\r\n") != std::string::npos; }, 3000));
    // Read before the window is destroyed and written back afterwards, so the restart sees this
    // state whatever the destruction did to the file.
    const std::string kept = ReadFile(path);
    form.reset();
    WriteFile(path, kept);

    Reopen({true});
    EXPECT_EQ(log.questions.back(), QStringLiteral("「Quorvantile7」の途中のゲームがあります．再開しますか ? "));
    EXPECT_EQ(Row(1), "1200");
    EXPECT_EQ(Row(2), "3040");
    EXPECT_EQ(form->Marks().At(1, 4), NumberSet::Of(2));
    EXPECT_TRUE(CellShows(1, 4, MarkInk));
    EXPECT_EQ(board().AppMode, Mode::Idle);
    EXPECT_EQ(EnabledButtons(), "New Open Start Continue SaveGame OpenGame");
    EXPECT_TRUE(form->PanelPuzzle->isVisible());
    EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("   1分 5秒"));
    EXPECT_EQ(form->State().PuzzleName, "Quorvantile7");

    // A resumed game is paused, and undo is off until it is continued.
    Click(form->ButtonContinue);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board().Cell(2, 1).Number, 0) << "undo reaches back over the resumed moves";

    Reopen({false});
    EXPECT_EQ(board().Cell(1, 1).Number, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !GameKept(); }, 3000)) << "a declined game is not asked for again";
}

TEST_F(PlayTest, MarksGoWithASavedGameInAFileBesideIt)
{
    Type(1, 1, Qt::Key_1, Qt::ShiftModifier);
    Type(2, 1, Qt::Key_3);
    Click(form->ButtonPause);
    // The answer must be queued before the click: the dialog takes it at once, and an empty queue
    // throws.
    boxes->fileAnswers.push_back(Path("Quorvantile7_.txt"));
    Click(form->ButtonSaveAll);
    EXPECT_TRUE(QFile::exists(Path("Quorvantile7_.txt.marks")));
    const std::string game = ReadFile(Path("Quorvantile7_.txt"));
    EXPECT_EQ(game.find("marks"), std::string::npos) << "the saved game keeps its file format";

    // With marks and moves gone from the window, what is found after opening can only come from
    // the saved files.
    Click(form->ButtonStart);   // a new game: no marks, no moves
    EXPECT_TRUE(form->Marks().Empty());
    Click(form->ButtonPause);
    boxes->fileAnswers.push_back(Path("Quorvantile7_.txt"));
    Click(form->ButtonOpenAll);
    EXPECT_EQ(board().Cell(2, 1).Number, 3);
    EXPECT_EQ(form->Marks().At(1, 1), NumberSet::Of(1));

    // The same name saved again without marks takes the older marks away.
    Click(form->ButtonContinue);
    // The same key again removes the only mark. A marks file left from the first save would
    // otherwise be read back with a game that has none.
    Type(1, 1, Qt::Key_1, Qt::ShiftModifier);
    Click(form->ButtonPause);
    boxes->fileAnswers.push_back(Path("Quorvantile7_.txt"));
    Click(form->ButtonSaveAll);
    EXPECT_FALSE(QFile::exists(Path("Quorvantile7_.txt.marks")));
}

// The new panel stacks below the solving group, clear of every control the
// window had, on the client area of a 1280 x 800 screen.
TEST_F(PlayTest, TheAssistPanelCoversNoOtherControl)
{
    form->showNormal();
    form->resize(1280, 740);
    // Lets the pending resize and layout run, so that the geometry read below belongs to the new
    // size.
    QApplication::processEvents();
    ASSERT_TRUE(form->PanelHojo->isVisible());
    // The panels may have different parents, so each rectangle is mapped to the form's coordinates
    // before they are compared.
    const QRect panel(form->PanelHojo->mapTo(form.get(), QPoint()), form->PanelHojo->size());
    for (QWidget* other : {static_cast<QWidget*>(form->PanelImage), static_cast<QWidget*>(form->RadioGroupMenu),
                           static_cast<QWidget*>(form->PanelPuzzle), static_cast<QWidget*>(form->PanelClose)}) {
        const QRect area(other->mapTo(form.get(), QPoint()), other->size());
        EXPECT_FALSE(panel.intersects(area)) << other->metaObject()->className();
    }
    EXPECT_LE(panel.bottom(), form->height());
    const QRect status = form->LabelStatus->geometry();
    EXPECT_GE(status.height(), form->LabelStatus->heightForWidth(status.width())) << "the key help fits";
}

TEST_F(AssistTest, AHintNamesTheCellTheNumberAndWhy)
{
    Click(form->ButtonHint);
    EXPECT_EQ(Status(QStringLiteral("ヒント：")), QStringLiteral("ヒント：１行１列は１です．この部屋で１が入るのはここだけです．"));
    EXPECT_TRUE(CellShows(1, 1, HintInk));
    EXPECT_TRUE(CellShows(3, 1, HintBasisInk)) << "the 1 that keeps 1 from the rest of the room";
    Type(3, 4, Qt::Key_1);
    EXPECT_FALSE(CellShows(1, 1, HintInk)) << "until the next move";

    // A hint that comes back after the board has changed is dropped.
    Click(form->ButtonHint);
    // Sent without waiting for the answer, so the board is no longer the one the hint was asked
    // about. Once AssistAwaited is false the answer has come, and the missing text below is not
    // just a matter of looking too early.
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->AssistAwaited(); }, 10000)) << "the answer came";
    EXPECT_FALSE(form->LabelStatus->text().startsWith(QStringLiteral("ヒント：")));
    EXPECT_FALSE(CellShows(1, 1, HintInk));
}

TEST_F(AssistTest, ACheckMarksWrongNumbersAndAHelpedGameKeepsNoRecord)
{
    Type(2, 2, Qt::Key_3);   // allowed, but the solution has a 1 there
    Type(1, 1, Qt::Key_1);
    Click(form->ButtonCheck);
    EXPECT_EQ(Status(QStringLiteral("答え合わせ：")), QStringLiteral("答え合わせ：間違っている数が１個あります．"));
    EXPECT_TRUE(CellShows(2, 2, WrongInk));
    EXPECT_FALSE(CellShows(1, 1, WrongInk));

    Type(2, 2, Qt::Key_Delete);
    // With the 1 in (1, 1) these seven entries finish the game. (1, 3) is not among them, so this
    // board has that cell filled from the beginning.
    for (const auto& [row, col, key] : {std::tuple{2, 1, Qt::Key_3}, {2, 2, Qt::Key_1}, {3, 2, Qt::Key_3},
                                        {3, 3, Qt::Key_2}, {2, 4, Qt::Key_2}, {1, 4, Qt::Key_1}, {3, 4, Qt::Key_1}})
        Type(row, col, key);
    ASSERT_EQ(log.informations.size(), 1u);
    EXPECT_EQ(log.informations.front(),
              CongratulationText + QStringLiteral("\n答え合わせかヒントを使ったので，記録には残しません．"));
    EXPECT_FALSE(QFile::exists(Path("Quorvantile8_Kotae.txt")));
}

TEST_F(FormTest, TwoQuickDigitsEnterTenToFourteenInALargeRoom)
{
    OpenNewBoardForSolving("Big.txt");
    Click(form->ButtonStart);
    QTest::mouseMove(form->BoardImageHost, CellPixel(5, 5));
    QTest::keyClick(form.get(), Qt::Key_1);
    QTest::keyClick(form.get(), Qt::Key_2);
    EXPECT_EQ(board().Cell(5, 5).Number, 12);
    QTest::mouseMove(form->BoardImageHost, CellPixel(1, 1));
    QTest::keyClick(form.get(), Qt::Key_1);
    EXPECT_EQ(board().Cell(1, 1).Number, 0) << "a 1 waits for a second digit";
    EXPECT_TRUE(QTest::qWaitFor([this] { return board().Cell(1, 1).Number == 1; }, 3000));
    // The 12 is one move and the delayed 1 another. Entering a 1 in (5, 5) first and replacing it
    // would have made three.
    EXPECT_EQ(board().MoveCount, 2);
}

}  // namespace
}  // namespace qv::test
