/*
 * Plays ExamplePuzzle in the solving mode by simulated clicks, from Start to the congratulation
 * and the files it leaves. Time is the fixture's own: a test advances now and calls the timer
 * handler, so elapsed seconds are exact and nothing has to wait. A right click offers the number
 * list or picks up the number of a filled cell, and a left click places the chosen number or takes
 * it back. Start comes first, since an idle board ignores clicks. Answers to dialogs are queued in
 * boxes before the click that asks, and log tells what was shown.
 */
#include "form_fixture.h"

#include "files/best_time_records.h"

#include <QCoreApplication>
#include <qpa/qwindowsysteminterface.h>

namespace qv::test {
namespace {

class SolvingTest : public FormTest {
protected:
    // The solving mode is chosen before the file is opened, so that opening through ButtonOpenAll
    // leaves the board idle and ready for Start.
    void SetUp() override
    {
        FormTest::SetUp();
        WriteFile(Path("Quorvantile7.txt"), ExamplePuzzle);
        ChooseMenu(1);
        OpenGame("Quorvantile7.txt");
    }

    void OpenGame(const char* name)
    {
        boxes->fileAnswers.push_back(Path(name));
        Click(form->ButtonOpenAll);
    }

    // Calling the handler directly replaces the real timer; the time it shows follows from now.
    void Tick(int seconds)
    {
        now += seconds * Second;
        form->TimerTimer();
    }

    // A right click on an empty cell and a choice from the list.
    void ChooseAndPlace(int row, int col, int k)
    {
        ClickBoard(Qt::RightButton, CellPixel(row, col));
        // A number the board refuses is not noticed here, so a caller that depends on the move
        // checks the cell itself.
        ASSERT_TRUE(form->RadioGroupKazu->isVisible()) << row << "," << col;
        Choose(form->RadioGroupKazu, k);
    }

    // Places the board's current number, which must have been chosen before. On a cell that
    // already holds that number, the click takes it back.
    void Place(int row, int col) { ClickBoard(Qt::LeftButton, CellPixel(row, col)); }
};

// One whole game with known totals: 30 seconds before the pause and 12 after it, ten numbers
// placed and one undone.
TEST_F(SolvingTest, SolvedByMouseAgainstTheClock)
{
    Click(form->ButtonStart);
    EXPECT_EQ(EnabledButtons(), "Pause");
    EXPECT_EQ(board().AppMode, Mode::Play);

    ClickBoard(Qt::RightButton, CellPixel(1, 1));
    EXPECT_EQ(form->RadioGroupKazu->ItemCount(), 4);   // the blank and 1..3 of a room of three
    Choose(form->RadioGroupKazu, 1);
    EXPECT_EQ(board().Cell(1, 1).Number, 1);
    EXPECT_TRUE(form->State().UnsavedChanges);   // a move through the list marks the game, as a click does
    EXPECT_TRUE(form->ButtonUndo->isEnabled());

    ClickBoard(Qt::RightButton, CellPixel(3, 1));   // the given 1 chooses 1
    EXPECT_EQ(board().CurrentNumber, 1);
    EXPECT_FALSE(form->RadioGroupKazu->isVisible());
    Place(2, 1);   // refused: a 1 above and below
    EXPECT_EQ(board().Cell(2, 1).Number, 0);
    EXPECT_TRUE(form->State().UnsavedChanges);
    Place(1, 4);
    EXPECT_EQ(board().Cell(1, 4).Number, 1);
    EXPECT_TRUE(CellShows(1, 4, clRed));

    Tick(30);
    EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("   0分30秒"));
    Click(form->ButtonPause);
    EXPECT_EQ(EnabledButtons(), "New Open Start Continue SaveGame OpenGame");
    Place(2, 2);   // idle: the board does not answer
    // These 100 seconds pass during the pause and must not count, so the total below is 30 + 12 =
    // 42.
    now += 100 * Second;
    Click(form->ButtonContinue);
    EXPECT_TRUE(form->ButtonUndo->isEnabled());
    Tick(12);
    EXPECT_EQ(form->State().ElapsedSeconds, 42);

    ChooseAndPlace(2, 1, 3);
    // Placed only to be undone: Undo takes back the latest move and leaves the 3 in (2,1).
    ChooseAndPlace(3, 3, 3);
    Click(form->ButtonUndo);
    EXPECT_EQ(board().Cell(3, 3).Number, 0);
    EXPECT_EQ(board().Cell(2, 1).Number, 3);
    ChooseAndPlace(1, 3, 3);
    for (const auto& [row, col, k] : {std::array{2, 4, 2}, {2, 2, 1}, {3, 2, 3}, {3, 3, 2}})
        ChooseAndPlace(row, col, k);
    // Eleven of the twelve cells are filled by now, so nothing may be announced yet.
    EXPECT_TRUE(log.informations.empty());
    ClickBoard(Qt::RightButton, CellPixel(3, 4));
    Choose(form->RadioGroupKazu, 1);

    ASSERT_EQ(log.informations, std::vector<QString>{CongratulationText});
    EXPECT_EQ(EnabledButtons(), "New Open Start SaveGame OpenGame");
    EXPECT_FALSE(form->Timer->isActive());
    EXPECT_EQ(board().AppMode, Mode::Play);
    EXPECT_EQ(form->State().BestTime, 42);
    EXPECT_EQ(ReadFile(Path("RecQuorvantile.txt")),
              "MemoRecord\r\n" + RecordLine("Quorvantile7", 42, "2026/12/16") + "\r\n");
    // The answer file is the puzzle's text followed by a line with the number of moves and the
    // seconds: ten moves less the undone one make 9, in 42 seconds.
    const std::string answer = ReadFile(Path("Quorvantile7_Kotae.txt"));
    EXPECT_EQ(answer.substr(0, ExamplePuzzle.size()), ExamplePuzzle);
    EXPECT_EQ(answer.substr(ExamplePuzzle.size(), 9), "   9 42\r\n");
    EXPECT_FALSE(form->State().UnsavedChanges);

    // Taken back and put again: congratulated again, nothing stored again.
    const std::string records = ReadFile(Path("RecQuorvantile.txt"));
    // The first click takes the 1 back and the second completes the board again.
    Place(3, 4);
    Place(3, 4);
    EXPECT_EQ(log.informations.size(), 2u);
    EXPECT_EQ(ReadFile(Path("RecQuorvantile.txt")), records);

    // The answer file replays to completion and records nothing.
    boxes->confirmAnswers = {true};
    OpenGame("Quorvantile7_Kotae.txt");
    EXPECT_EQ(log.informations.size(), 3u);
    EXPECT_EQ(ReadFile(Path("RecQuorvantile.txt")), records);
    EXPECT_EQ(form->State().BestTime, 42);
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("0分42秒")));
}

TEST_F(SolvingTest, AMoveThroughTheListIsAnUnsavedChange)
{
    Click(form->ButtonStart);
    // The refused number must leave the flag alone; the same way of placing with an accepted
    // number sets it below.
    ChooseAndPlace(2, 1, 1);   // refused: a given 1 right below
    EXPECT_EQ(board().Cell(2, 1).Number, 0);
    EXPECT_FALSE(form->State().UnsavedChanges);
    ChooseAndPlace(1, 1, 1);
    EXPECT_EQ(board().Cell(1, 1).Number, 1);
    EXPECT_TRUE(form->State().UnsavedChanges);

    Click(form->ButtonPause);
    // One no for each click. No file name is queued, because the refusal comes before the open
    // dialog.
    boxes->confirmAnswers = {false, false};
    Click(form->ButtonStart);
    Click(form->ButtonOpenAll);
    EXPECT_EQ(log.confirmations, (std::vector<QString>{QStringLiteral("最初からやり直しますか ? "),
                                                       QStringLiteral("保存してませんが，新しい問題を開きますか ? ")}));
    EXPECT_EQ(board().Cell(1, 1).Number, 1);
}

TEST_F(SolvingTest, StartAsksBeforeItThrowsUnsavedMovesAway)
{
    Click(form->ButtonStart);
    ChooseAndPlace(1, 1, 1);
    Place(1, 4);
    ASSERT_TRUE(form->State().UnsavedChanges);
    Click(form->ButtonPause);

    // The no must leave the game paused with its moves; the yes then clears them.
    boxes->confirmAnswers = {false, true};
    Click(form->ButtonStart);
    EXPECT_EQ(board().Cell(1, 4).Number, 1);
    EXPECT_EQ(EnabledButtons(), "New Open Start Continue SaveGame OpenGame");
    Click(form->ButtonStart);
    EXPECT_EQ(board().Cell(1, 4).Number, 0);
    // Starting over removes the player's numbers and keeps the givens.
    EXPECT_EQ(board().Cell(3, 1).Number, 1);
    EXPECT_EQ(board().MoveCount, 0);
    EXPECT_EQ(log.confirmations, (std::vector<QString>(2, QStringLiteral("最初からやり直しますか ? "))));
}

TEST_F(SolvingTest, ClockCountsFromStartTimeAndShowsWideMinutes)
{
    Click(form->ButtonStart);
    Tick(1);
    EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("   0分 1秒"));
    now += 0.7 * Second;
    form->TimerTimer();   // 1.7 s: to the nearest second
    EXPECT_EQ(form->State().ElapsedSeconds, 2);
    Click(form->ButtonPause);
    now += 1000 * Second;
    Click(form->ButtonContinue);
    // The clock stood at 2 seconds when it was paused, so this makes 600000 in all, or 10000
    // minutes, one digit more than the field of four.
    Tick(600000 - 2);
    EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("10000分 0秒"));
}

// Positions are in units from the board's centre, two to a cell. The centre of column 4 is
// therefore at x = 3, and the lines between the three rows are at y = -1 and y = 1.
TEST_F(SolvingTest, ClicksOnLinesAndOffTheBoard)
{
    Click(form->ButtonStart);
    ClickBoard(Qt::RightButton, CellPixel(3, 1));   // choose 1
    // Exactly on the line between rows 1 and 2 of column 4: row 2.
    ClickBoard(Qt::LeftButton, PixelAt(3, -1));
    EXPECT_EQ(board().Cell(2, 4).Number, 1);
    // Between rows 2 and 3: row 2 again, where the 1 is taken back.
    ClickBoard(Qt::LeftButton, PixelAt(3, 1));
    EXPECT_EQ(board().Cell(2, 4).Number, 0);
    ClickBoard(Qt::LeftButton, {2, 2});
    ClickBoard(Qt::RightButton, {2, 2});
    EXPECT_FALSE(form->RadioGroupKazu->isVisible());
    // Taking a number back counts as a move of its own, so placing and removing make two. The
    // clicks off the board add none.
    EXPECT_EQ(board().MoveCount, 2);
}

TEST_F(SolvingTest, SideButtonsPlaceNothing)
{
    Click(form->ButtonStart);
    // With 1 chosen, a left click on (1,4) would be accepted, so an empty cell there is due to the
    // button used.
    ClickBoard(Qt::RightButton, CellPixel(3, 1));   // choose 1
    ClickBoard(Qt::BackButton, CellPixel(1, 4));
    ClickBoard(Qt::ForwardButton, CellPixel(1, 4));
    EXPECT_EQ(board().Cell(1, 4).Number, 0);
    EXPECT_EQ(board().MoveCount, 0);
}

TEST_F(SolvingTest, LargeRoomsOfferNumbersUpToFourteen)
{
    OpenNewBoardForSolving("Big.txt");
    // The blank and the numbers 1 to 14.
    EXPECT_EQ(form->RadioGroupKazu->ItemCount(), 15);
    Click(form->ButtonStart);
    ClickBoard(Qt::RightButton, CellPixel(5, 5));
    TRadioGroup* list = form->RadioGroupKazu;
    for (QAbstractButton* item : list->findChildren<QAbstractButton*>()) {
        EXPECT_GE(item->width(), item->sizeHint().width()) << item->text().toStdString();   // shown whole
        EXPECT_TRUE(list->rect().contains(item->geometry())) << item->text().toStdString();
    }
    Choose(list, 12);
    EXPECT_EQ(board().Cell(5, 5).Number, 12);
    EXPECT_EQ(list->Item(12), QStringLiteral("１２"));
    // The list grows with its items, 24 pixels for each of the 15.
    EXPECT_EQ(list->height(), 24 * 15);
}

TEST_F(SolvingTest, ClicksDuringAReadWaitUntilItIsDone)
{
    // A click on Start made while the file is being chosen reaches the
    // window as real input, queued behind the read.
    boxes->whileOpenDialog = [this] {
        QWindow* window = form->windowHandle();
        const QPointF at = form->ButtonStart->mapTo(form.get(), form->ButtonStart->rect().center());
        const QPointF global = form->mapToGlobal(at);
        using Input = QWindowSystemInterface;
        // Asynchronous delivery only queues the event, so the click cannot be handled inside this
        // call while the dialog is still open.
        Input::handleMouseEvent<Input::AsynchronousDelivery>(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                                             QEvent::MouseButtonPress);
        Input::handleMouseEvent<Input::AsynchronousDelivery>(window, at, global, Qt::NoButton, Qt::LeftButton,
                                                             QEvent::MouseButtonRelease);
    };
    OpenGame("Quorvantile7.txt");
    // The file is read, but the queued click has not been delivered yet. It takes effect only when
    // events are processed below.
    EXPECT_EQ(board().AppMode, Mode::Idle);
    boxes->whileOpenDialog = nullptr;
    QCoreApplication::processEvents();
    EXPECT_EQ(board().AppMode, Mode::Play);
}

}  // namespace
}  // namespace qv::test
