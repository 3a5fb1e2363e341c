/*
 * Checks the main window around the board: its start, the two modes and their buttons, files and
 * questions, the help texts, and zooming and panning. A test acts through clicks, keys and mouse
 * events and reads the result from widgets, written files, drawn pixels and log. Answers to
 * dialogs are taken from boxes in order, so they are queued before the click that needs them. The
 * tests of the view rely on coordinates that start at the board's centre and give each cell two
 * units, so a board of 17 columns reaches from -17 to 17.
 */
#include "form_fixture.h"

#include "files/puzzle_writer.h"
#include "ui/tips_overlay.h"
#include "view/board_renderer.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace qv::test {
namespace {

using WindowTest = FormTest;

// The title of a puzzle that has not been solved yet: the place of the best time shows 60000
// minutes.
std::string NoRecordTitle(const std::string& name)
{
    return "ソラネパズル　カルネド　　　" + name + "     60000分 0秒";
}

// Minutes fill their field and widen beyond it; seconds take two places.
TEST_F(WindowTest, ClockAndTitleFieldsWidenForLargeNumbers)
{
    struct Case {
        std::int32_t seconds;
        const char* clock;
        const char* title;
    };
    // Minutes take four places on the clock and ten in the title. 600000 seconds are 10000
    // minutes, which overflows the first field but not the second. The last case is the largest
    // 32-bit value: 35791394 * 60 + 7.
    const Case cases[] = {
        {0, "   0分 0秒", "ソラネパズル　カルネド　　　         0分 0秒"},
        {61, "   1分 1秒", "ソラネパズル　カルネド　　　         1分 1秒"},
        {600000, "10000分 0秒", "ソラネパズル　カルネド　　　     10000分 0秒"},
        {2147483647, "35791394分 7秒", "ソラネパズル　カルネド　　　  35791394分 7秒"},
    };
    for (const Case& c : cases) {
        form->ShowClock(c.seconds);
        EXPECT_EQ(form->PanelTime->Caption().toStdString(), c.clock);
        EXPECT_EQ(TFormMain::TitleText({}, c.seconds).toStdString(), c.title);
    }
}

TEST_F(WindowTest, StartsWithTheSampleAndNothingChosen)
{
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(board().RowCount, 17);
    EXPECT_EQ(board().ColCount, 17);
    EXPECT_EQ(form->RadioGroupMenu->ItemIndex(), -1);
    EXPECT_FALSE(form->PanelMondai->isVisible());
    EXPECT_FALSE(form->PanelPuzzle->isVisible());
    EXPECT_FALSE(form->RadioGroupSize->isVisible());
    EXPECT_TRUE(form->PanelSetsumei->isVisible());
    EXPECT_EQ(board().AppMode, Mode::Idle);
    // Enabled does not mean visible here: the panels with these buttons are still hidden, as
    // checked above.
    EXPECT_EQ(EnabledButtons(), "New Open Start OpenGame");
    EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("   0分 0秒"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ソラネパズル　カルネド"));
    EXPECT_EQ(form->State().BestTime, 0);
    EXPECT_EQ(form->MemoSetsumei->document()->blockCount(), 33);
    EXPECT_EQ(form->MemoSetsumei->document()->findBlockByNumber(1).text(), QStringLiteral("  ソラネパズル　カルネド"));
    EXPECT_EQ(form->MemoSetsumei->document()->findBlockByNumber(32).text(), QStringLiteral(" "));
    // Starting the program alone must not create the record file.
    EXPECT_FALSE(QFile::exists(Path("RecQuorvantile.txt")));

    EXPECT_EQ(PixelColor({2, 2}), clOlive);
    EXPECT_EQ(PixelColor(CellPixel(1, 1)), BoardColor);
    // With 17 columns of two units each, the left edge of the board is at x = -17.
    EXPECT_EQ(PixelColor(PixelAt(-17, 0)), clBlack);   // the frame
}

// A button that took the focus would receive keys such as the arrows, which are meant to pan the
// board.
TEST_F(WindowTest, ButtonsTakeNoFocus)
{
    for (TButton* button : form->ButtonTable)
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->text().toStdString();
    EXPECT_EQ(form->ButtonClose->focusPolicy(), Qt::NoFocus);
}

TEST_F(WindowTest, MenuShowsExactlyTheChosenGroupWithItsButtons)
{
    struct Case {
        int item;
        bool mondai, puzzle;
        const char* buttons;
        Mode mode;
    };
    // Composing comes up twice, so that the way back from solving is checked as well as the first
    // choice.
    for (const Case& c : {Case{0, true, false, "New Open Save", Mode::Edit},
                          Case{1, false, true, "Start SaveGame OpenGame", Mode::Idle},
                          Case{0, true, false, "New Open Save", Mode::Edit}}) {
        ChooseMenu(c.item);
        EXPECT_EQ(form->PanelMondai->isVisible(), c.mondai) << c.item;
        EXPECT_EQ(form->PanelPuzzle->isVisible(), c.puzzle) << c.item;
        EXPECT_EQ(EnabledButtons(), c.buttons) << c.item;
        EXPECT_EQ(board().AppMode, c.mode) << c.item;
    }
    EXPECT_EQ(form->RadioGroupKazu->ItemCount(), 10);
}

// Choosing the solving mode leaves the board idle, so handling the second choice as a switch would
// end the running game and stop its timer.
TEST_F(WindowTest, ChoosingTheChosenModeAgainDoesNothing)
{
    ChooseMenu(1);
    Click(form->ButtonStart);
    ChooseMenu(1);
    EXPECT_EQ(EnabledButtons(), "Pause");
    EXPECT_EQ(board().AppMode, Mode::Play);
    EXPECT_TRUE(form->Timer->isActive());
}

// Layout changes take effect while events are processed, so each switch is given that time before
// the next one and before the height is read.
TEST_F(WindowTest, SwitchingModesNeverGrowsTheWindow)
{
    ChooseMenu(1);
    QApplication::processEvents();
    const int height = form->height();
    ChooseMenu(0);
    QApplication::processEvents();
    ChooseMenu(1);
    QApplication::processEvents();
    EXPECT_EQ(form->height(), height);
}

TEST_F(WindowTest, NewPuzzleOfEachSize)
{
    struct Case {
        int item, rows, cols;
        const char* name;
    };
    ChooseMenu(0);
    for (const Case& c : {Case{0, 10, 10, "Quorvantile"}, Case{1, 17, 17, "QuorvantileG"},
                          Case{2, 31, 45, "QuorvantileH"}, Case{3, 50, 64, "QuorvantileS"}}) {
        Click(form->ButtonNew);
        ASSERT_TRUE(form->RadioGroupSize->isVisible());
        // Nothing is preselected, even on the second and later rounds, when a size was chosen
        // before.
        EXPECT_EQ(form->RadioGroupSize->ItemIndex(), -1);
        Choose(form->RadioGroupSize, c.item);
        EXPECT_FALSE(form->RadioGroupSize->isVisible());
        EXPECT_EQ(board().RowCount, c.rows);
        EXPECT_EQ(board().ColCount, c.cols);
        EXPECT_EQ(form->State().PuzzleName, c.name);
        EXPECT_EQ(form->windowTitle().toStdString(), NoRecordTitle(c.name));
        // The empty board: the frame at its corner, the board colour inside.
        EXPECT_EQ(PixelColor(CellPixel(c.rows, c.cols)), BoardColor) << c.name;

        // An empty answer stands for a cancelled dialog. The window still passes on its setup,
        // which is what the next lines look at.
        boxes->fileAnswers.push_back(std::nullopt);
        Click(form->ButtonSave);
        ASSERT_FALSE(log.saveDialogs.empty());
        // Filters count from 1 and the sizes from 0, so the smallest board uses filter 1.
        EXPECT_EQ(log.saveDialogs.back().FilterIndex, c.item + 1);
        EXPECT_EQ(log.saveDialogs.back().FileName.toStdString(), c.name);
    }
    // The last save was cancelled too, so the name in the title is still the one given with the
    // size.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ソラネパズル　カルネド　　　QuorvantileS     60000分 0秒"));
}

TEST_F(WindowTest, SavedPuzzleReopensForEditingAndForSolving)
{
    ChooseMenu(0);
    Click(form->ButtonNew);
    Choose(form->RadioGroupSize, 0);
    board().PlaceNumber(1, 1, 3);
    // Cells lie at odd coordinates, here 1 to 19 for ten cells, and the lines between them at even
    // ones. The run at 2 crosses the whole board and cuts it into the two rooms counted after
    // reopening.
    form->ToggleEdgeRun({2, 1}, {2, 19});
    ChangeComposedBoard();

    boxes->fileAnswers.push_back(Path("Quorvantile001.txt"));
    Click(form->ButtonSave);
    EXPECT_EQ(ReadFile(Path("Quorvantile001.txt")), PuzzleText(board(), 0, false));
    // A saved puzzle takes the name of its file without the extension.
    EXPECT_EQ(form->State().PuzzleName, "Quorvantile001");
    EXPECT_FALSE(form->State().UnsavedChanges);
    const FileDialogSetup& save = log.saveDialogs.back();
    EXPECT_EQ(save.DefaultExt, QStringLiteral("txt"));
    EXPECT_EQ(save.InitialDir, QStringLiteral("."));
    EXPECT_EQ(save.Filter.join('|'), QStringLiteral("カルネド|Quorvantile*.txt|カルネド(中)|QuorvantileG*.txt|カルネド(大)|"
                                                    "QuorvantileH*.txt|カルネド(特大)|QuorvantileS*.txt|すべて|*.*"));

    boxes->fileAnswers.push_back(Path("Quorvantile001.txt"));
    Click(form->ButtonOpen);
    EXPECT_EQ(log.openDialogs.back().Filter.join('|'),
              QStringLiteral("カルネド問題|Quorvantile*.txt|カルネド問題(中)|QuorvantileG*.txt|カルネド問題(大)|"
                             "QuorvantileH*.txt|カルネド問題(特大)|QuorvantileS*.txt|すべて|*.*"));
    EXPECT_EQ(log.openDialogs.back().FilterIndex, 1);
    EXPECT_EQ(log.openDialogs.back().FileName, QStringLiteral("Quorvantile"));
    EXPECT_EQ(board().AppMode, Mode::Edit);
    EXPECT_EQ(EnabledButtons(), "New Open Save");
    EXPECT_EQ(board().Cell(1, 1).Number, 3);
    // A number set while composing comes back from the file as a given, which the player cannot
    // change.
    EXPECT_FALSE(board().Cell(1, 1).Editable);
    EXPECT_EQ(board().RoomCount, 2);
    EXPECT_TRUE(QFile::exists(Path("RecQuorvantile.txt")));

    // The same file opened for solving leaves the board idle until Start, where opening it for
    // composing went straight to editing.
    ChooseMenu(1);
    boxes->fileAnswers.push_back(Path("Quorvantile001.txt"));
    Click(form->ButtonOpenAll);
    EXPECT_EQ(board().AppMode, Mode::Idle);
    EXPECT_EQ(EnabledButtons(), "New Open Start OpenGame");
    EXPECT_EQ(form->windowTitle().toStdString(), NoRecordTitle("Quorvantile001"));
}

TEST_F(WindowTest, SavedGameKeepsItsMovesAndTime)
{
    WriteFile(Path("Quorvantile7.txt"), ExamplePuzzle);
    ChooseMenu(1);
    boxes->fileAnswers.push_back(Path("Quorvantile7.txt"));
    Click(form->ButtonOpenAll);
    Click(form->ButtonStart);
    board().PlaceNumber(1, 1, 1);
    board().PlaceNumber(3, 4, 1);
    now += 125 * Second;
    form->TimerTimer();
    Click(form->ButtonPause);

    boxes->fileAnswers.push_back(Path("Quorvantile7_.txt"));
    Click(form->ButtonSaveAll);
    // A game in progress is offered the puzzle's name with an underscore, while PuzzleName itself
    // stays unchanged. Reading the file back gives the plain name too.
    EXPECT_EQ(log.saveDialogs.back().FileName, QStringLiteral("Quorvantile7_"));
    EXPECT_EQ(form->State().PuzzleName, "Quorvantile7");
    // After the puzzle come the number of moves and the seconds, then a line with row, column and
    // number for each move.
    EXPECT_EQ(ReadFile(Path("Quorvantile7_.txt")), ExamplePuzzle + "   2 125\r\n   1   1   1\r\n   3   4   1\r\n");

    Click(form->ButtonStart);   // saved, so no question
    EXPECT_TRUE(log.confirmations.empty());
    Click(form->ButtonPause);
    // Start has cleared the board meanwhile, so the moves and the time checked below can come only
    // from the file.
    boxes->fileAnswers.push_back(Path("Quorvantile7_.txt"));
    Click(form->ButtonOpenAll);
    EXPECT_EQ(EnabledButtons(), "New Open Start Continue OpenGame");
    EXPECT_EQ(board().MoveCount, 2);
    EXPECT_EQ(board().Cell(3, 4).Number, 1);
    // 125 seconds are 2 minutes and 5 seconds.
    EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("   2分 5秒"));
    EXPECT_EQ(form->State().PuzzleName, "Quorvantile7");
}

TEST_F(WindowTest, QuestionsBeforeUnsavedChangesAreLost)
{
    ChangeComposedBoard();

    // Answers are used in order: the first click is refused and shows no sizes, the second goes
    // on.
    boxes->confirmAnswers = {false, true};
    Click(form->ButtonNew);
    EXPECT_FALSE(form->RadioGroupSize->isVisible());
    Click(form->ButtonNew);
    EXPECT_TRUE(form->RadioGroupSize->isVisible());
    // The new board has not been saved either, so opening a file has to ask next.
    Choose(form->RadioGroupSize, 0);

    boxes->confirmAnswers = {false};
    Click(form->ButtonOpen);
    // The question comes before the dialog, so a no must keep the dialog from opening at all.
    EXPECT_TRUE(log.openDialogs.empty());

    boxes->confirmAnswers = {false, true};
    Click(form->ButtonClose);
    EXPECT_TRUE(form->isVisible());
    Click(form->ButtonClose);
    EXPECT_FALSE(form->isVisible());

    const std::vector<QString> asked{
        QStringLiteral("保存してませんが，新しい問題を作りますか ? "),
        QStringLiteral("保存してませんが，新しい問題を作りますか ? "),
        QStringLiteral("保存してませんが，新しい問題を開きますか ? "),
        QStringLiteral("保存してませんが，終了しますか"),
        QStringLiteral("保存してませんが，終了しますか"),
    };
    EXPECT_EQ(log.confirmations, asked);
}

TEST_F(WindowTest, CloseWithoutChangesAsksNothing)
{
    Click(form->ButtonClose);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(log.confirmations.empty());
}

TEST_F(WindowTest, UnreadableFileShowsAnErrorAndKeepsTheBoard)
{
    // The first line promises 4 columns, which need a border of 9 characters. The second line has
    // 5, enough for 2 columns, and it is the line named in the message.
    WriteFile(Path("Bad.txt"), "   3   4\r\n+---+\r\n");
    ChooseMenu(1);
    boxes->fileAnswers.push_back(Path("Bad.txt"));
    Click(form->ButtonOpenAll);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors.front(), QStringLiteral("パズルの 2 行目が読めません。"));
    EXPECT_EQ(board().RowCount, 17);
    EXPECT_EQ(EnabledButtons(), "Start SaveGame OpenGame");
    // Emptied so that the next attempt is counted on its own.
    log.errors.clear();

    boxes->fileAnswers.push_back(Path("Missing.txt"));
    Click(form->ButtonOpenAll);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(board().RowCount, 17);
    log.errors.clear();
}

// A left release hides the help wherever it lands, because the panel keeps the mouse while the
// button is down. A right release far outside leaves the help open, and one on the panel hides it.
TEST_F(WindowTest, HelpShowsWhilePressedAndLeftButtonKeepsTheMouse)
{
    TPanel* panel = form->PanelSetsumei;
    QTest::mousePress(panel, Qt::LeftButton);
    EXPECT_TRUE(form->MemoSetsumei->isVisible());
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(-300, -300));
    EXPECT_FALSE(form->MemoSetsumei->isVisible());

    QTest::mousePress(panel, Qt::RightButton);
    EXPECT_TRUE(form->MemoSetsumei->isVisible());
    QTest::mouseRelease(panel, Qt::RightButton, {}, QPoint(-300, -300));
    EXPECT_TRUE(form->MemoSetsumei->isVisible());
    QTest::mouseRelease(panel, Qt::RightButton);
    EXPECT_FALSE(form->MemoSetsumei->isVisible());
}

TEST_F(WindowTest, SideButtonsNeitherShowNorHideTheHelp)
{
    TPanel* panel = form->PanelSetsumei;
    for (const Qt::MouseButton side : {Qt::BackButton, Qt::ForwardButton}) {
        QTest::mousePress(panel, side);
        EXPECT_FALSE(form->MemoSetsumei->isVisible()) << side;
        QTest::mouseRelease(panel, side);

        // With the left button still down, a click of a side button must not end the help.
        QTest::mousePress(panel, Qt::LeftButton);
        QTest::mouseClick(panel, side);
        EXPECT_TRUE(form->MemoSetsumei->isVisible()) << side;
        QTest::mouseRelease(panel, Qt::LeftButton);
        EXPECT_FALSE(form->MemoSetsumei->isVisible()) << side;
    }
}

// The help shows only while its panel is held, so all of it must be in view:
// on the client area of a 1280 x 800 screen, and on a smaller one.
TEST_F(WindowTest, AllOfTheHelpIsInView)
{
    QPlainTextEdit* memo = form->MemoSetsumei;
    // The window starts maximized, so it is put in its normal state before it gets a size of its
    // own.
    form->showNormal();
    for (const QSize client : {QSize(1280, 720), QSize(800, 500)}) {
        form->resize(client);
        QApplication::processEvents();
        QTest::mousePress(form->PanelSetsumei, Qt::LeftButton);
        QApplication::processEvents();
        // A scroll bar with a maximum of 0 has nothing to scroll, so the text fits in that
        // direction.
        EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << client.width();
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << client.width();
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        // The vertical bar of a plain text edit counts lines, not pixels, and could miss a last
        // line cut at the bottom. The lower edge of the text's end is therefore checked as well.
        EXPECT_LE(memo->cursorRect(end).bottom(), memo->viewport()->height()) << client.width();
        EXPECT_TRUE(form->PanelImage->rect().contains(memo->geometry())) << client.width();
        QTest::mouseRelease(form->PanelSetsumei, Qt::LeftButton);
    }
}

TEST_F(WindowTest, AddedControlsTellWhatTheyDo)
{
    const QWidget* controls[] = {form->LabelVerdict,  form->ButtonDiffer,   form->ButtonProposal,   form->ComboLevel,
                                 form->LabelMaxRoom,  form->ComboMaxRoom,   form->ButtonGenerate,   form->ButtonRedo,
                                 form->ButtonCheck,   form->ButtonHint,     form->CheckBoxMemo,     form->LabelStatus,
                                 form->ButtonFit,     form->ButtonTipsMondai, form->ButtonTipsHojo};
    for (std::size_t i = 0; i < std::size(controls); ++i)
        EXPECT_FALSE(controls[i]->toolTip().isEmpty()) << "control " << i;
}

// Each mode's aids are told from a "?" in its panel, over the board, until
// the button is pressed again, the text is clicked or the panel goes.
TEST_F(WindowTest, AidHelpOpensFromItsPanelAndGoesWithIt)
{
    EXPECT_FALSE(form->ButtonTipsMondai->isVisible());
    EXPECT_FALSE(form->ButtonTipsHojo->isVisible());
    struct Case {
        int mode;
        TButton* button;
        TipsOverlay* tips;
    };
    // Each round runs through all three ways of hiding the text: the button, a click on the text
    // and a change of mode.
    for (const Case& c : {Case{0, form->ButtonTipsMondai, form->TipsMondai}, Case{1, form->ButtonTipsHojo, form->TipsHojo}}) {
        ChooseMenu(c.mode);
        ASSERT_TRUE(c.button->isVisible()) << c.mode;
        EXPECT_FALSE(c.tips->isVisible()) << c.mode;
        Click(c.button);
        EXPECT_TRUE(c.tips->isVisible()) << c.mode;
        // The text lies on the board's panel and not on the one with its button, so hiding the
        // button's panel does not hide the text by itself.
        EXPECT_EQ(c.tips->parentWidget(), form->PanelImage) << c.mode;
        Click(c.button);
        EXPECT_FALSE(c.tips->isVisible()) << c.mode;
        Click(c.button);
        QTest::mouseClick(c.tips, Qt::LeftButton);
        EXPECT_FALSE(c.tips->isVisible()) << c.mode;
        Click(c.button);
        ChooseMenu(1 - c.mode);
        EXPECT_FALSE(c.tips->isVisible()) << c.mode;
    }
}

TEST_F(WindowTest, ArrowKeysPanAndNoKeyReachesTheControls)
{
    const int zoom = form->TrackBarUnit->value();
    ASSERT_TRUE(CellShows(1, 4, clRed));   // a given 1 of the sample
    // The key goes to the zoom slider, which would normally take it as a change of value. It must
    // pan the board by one cell, or two units, instead.
    QTest::keyPress(form->TrackBarUnit, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(form->View().ViewCentre.X, -2);
    EXPECT_EQ(form->ScrollBarYoko->value(), -2);
    // While the key is held the board is drawn without its numbers; the release draws them again.
    EXPECT_FALSE(CellShows(1, 4, clRed));   // the frame only, no numbers
    QTest::keyRelease(form->TrackBarUnit, Qt::Key_Left);
    EXPECT_TRUE(CellShows(1, 4, clRed));
    QTest::keyClick(form.get(), Qt::Key_Down, Qt::ShiftModifier);
    // With Shift the view goes to the edge in one step: 17 rows of two units end at y = 17.
    EXPECT_DOUBLE_EQ(form->View().ViewCentre.Y, 17);
    // Page Down would move a slider by a page, so an unchanged value shows that the key never got
    // there.
    QTest::keyClick(form->TrackBarUnit, Qt::Key_PageDown);
    EXPECT_EQ(form->TrackBarUnit->value(), zoom);
}

TEST_F(WindowTest, ZoomScrollAndCtrlDragMoveTheView)
{
    form->TrackBarUnit->setValue(30);
    EXPECT_EQ(form->BoardImage->Unit, 30);
    EXPECT_EQ(form->BoardImage->Canvas().FontSize(), 30);

    form->ScrollBarYoko->setValue(-17);
    // Setting the value stands for dragging the bar; the view follows when the mouse is released.
    EXPECT_DOUBLE_EQ(form->View().ViewCentre.X, 0);   // nothing until the end of the scroll
    QTest::mouseRelease(form->ScrollBarYoko, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(form->View().ViewCentre.X, -17);

    const QPoint start = CellPixel(9, 9);
    QTest::mousePress(form->BoardImageHost, Qt::RightButton, Qt::ControlModifier, start);
    // At 30 pixels per unit, 60 pixels are 2 units. Dragging right would move the centre from -17
    // to -19, past the edge, so it stays; the same drag to the left gives -17 + 2 = -15.
    QTest::mouseMove(form->BoardImageHost, start + QPoint(60, 0));
    QTest::mouseRelease(form->BoardImageHost, Qt::RightButton, {}, start + QPoint(60, 0));
    EXPECT_DOUBLE_EQ(form->View().ViewCentre.X, -17);   // clamped at the edge
    QTest::mousePress(form->BoardImageHost, Qt::LeftButton, Qt::ControlModifier, start);
    QTest::mouseMove(form->BoardImageHost, start - QPoint(60, 0));
    QTest::mouseRelease(form->BoardImageHost, Qt::LeftButton, {}, start - QPoint(60, 0));
    EXPECT_DOUBLE_EQ(form->View().ViewCentre.X, -15);
    // With Ctrl held, the right button drags and must not open the number list.
    EXPECT_FALSE(form->RadioGroupKazu->isVisible());
}

TEST_F(WindowTest, TheScrollBarsOwnMenuMovesTheView)
{
    // The menu keeps sendEvent below from returning until it closes. The choice is therefore
    // scheduled beforehand and runs from the menu's own event loop.
    TScrollBar* bar = form->ScrollBarYoko;
    // Chooses the bar's "Left edge" once its menu is up.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        const QList<QAction*> actions = menu->actions();
        const auto edge = std::ranges::find(actions, QStringLiteral("Left edge"), &QAction::text);
        if (edge == actions.end()) {
            // Without the entry the menu must still be closed, or the test would hang in
            // sendEvent.
            menu->close();
            return;
        }
        menu->setActiveAction(*edge);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(bar, &event);
    EXPECT_EQ(bar->value(), -17);
    EXPECT_DOUBLE_EQ(form->View().ViewCentre.X, -17);
}

// Wheel notches as a mouse sends them; a fine-grained wheel sends parts of one.
void Wheel(QWidget* widget, QPoint at, int delta)
{
    // One notch is a delta of 120. The pixel delta is left empty, so the angle is all the window
    // has to go by.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

TEST_F(WindowTest, WheelZoomsAroundThePointerAndFitShowsTheWholeBoard)
{
    const int fitted = form->TrackBarUnit->value();
    const QPoint pointer = CellPixel(3, 14);
    const WorldPoint under = form->BoardImage->PixelToWorld(pointer.x(), pointer.y());
    // Compares with the board point found before the first turn, so errors would add up over the
    // turns and show. One pixel is allowed for rounding.
    const auto stays = [&] {
        const TPoint now = form->BoardImage->WorldToPixel(under.X, under.Y);
        return std::abs(now.X - pointer.x()) <= 1 && std::abs(now.Y - pointer.y()) <= 1;
    };
    Wheel(form->BoardImageHost, pointer, 3 * 120);
    EXPECT_EQ(form->TrackBarUnit->value(), fitted + 3);
    EXPECT_EQ(form->BoardImage->Unit, fitted + 3);
    EXPECT_TRUE(stays());
    // Two halves make one step: the first must change nothing, yet be remembered for the second.
    Wheel(form->BoardImageHost, pointer, -60);
    EXPECT_EQ(form->TrackBarUnit->value(), fitted + 3) << "half a notch";
    Wheel(form->BoardImageHost, pointer, -60);
    EXPECT_EQ(form->TrackBarUnit->value(), fitted + 2);
    EXPECT_TRUE(stays());
    // Far more notches than there are steps, to reach the upper limit of 40. The point under the
    // pointer must hold there too.
    Wheel(form->BoardImageHost, pointer, 100 * 120);
    EXPECT_EQ(form->TrackBarUnit->value(), 40);
    EXPECT_TRUE(stays());

    QTest::keyClick(form.get(), TFormMain::FitKey);
    EXPECT_EQ(form->TrackBarUnit->value(), fitted);
    EXPECT_DOUBLE_EQ(form->View().ViewCentre.X, 0);
    EXPECT_DOUBLE_EQ(form->View().ViewCentre.Y, 0);
    // The lower limit is 3, and fitting has to find its way back from there as well.
    Wheel(form->BoardImageHost, pointer, -100 * 120);
    EXPECT_EQ(form->TrackBarUnit->value(), 3);
    EXPECT_EQ(form->ButtonFit->text(), QStringLiteral("全体表示"));
    Click(form->ButtonFit);
    EXPECT_EQ(form->TrackBarUnit->value(), fitted);
    EXPECT_TRUE(CellShows(1, 4, clRed));
}

TEST_F(WindowTest, ResizeKeepsTheViewCentre)
{
    form->View().PanTo(4, -6);
    // Leaving the maximized state makes the window smaller, so the middle of the board image moves
    // to another pixel.
    form->showNormal();
    form->resize(700, 500);
    QApplication::processEvents();
    const TPoint middle = form->View().PixelCentre;
    EXPECT_EQ(middle.X, form->BoardImageHost->width() / 2);
    // Converts the new middle back to board coordinates. It lies on a whole pixel, which is why a
    // tenth of a unit is allowed.
    const WorldPoint w = form->BoardImage->PixelToWorld(middle.X, middle.Y);
    EXPECT_NEAR(w.X, 4, 0.1);
    EXPECT_NEAR(w.Y, -6, 0.1);
}

}  // namespace
}  // namespace qv::test
