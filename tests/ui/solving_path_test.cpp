/*
 * Drives the window's list of solving steps from the opened file to the closed list. The solver's
 * verdict on an opened puzzle enables ButtonPath, and a click there shows PathSteps at once while
 * its steps arrive later, so a test waits for the button and then for PathAwaited to clear. What a
 * step shows is read back from the drawn board for the outlines and from Differences for the
 * numbers decided so far. The later tests end a path in different ways and check that the board,
 * its view and its numbers are left as they were.
 */
#include "form_fixture.h"
#include "solver/puzzle.h"
#include "ui/difference_overlay.h"
#include "ui/window_language.h"

#include <QTreeWidget>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace qv::test {
namespace {

// 4 x 5 with one solution, found in 11 steps, each the only place of a number in its room.
const std::string UniquePuzzle = "   4   5\r\n"
                                 "+---+-+---+\r\n"
                                 "|3  |2|   |\r\n"
                                 "|   | | +-+\r\n"
                                 "|7  | | | |\r\n"
                                 "|   +-+-+ |\r\n"
                                 "|6  |4    |\r\n"
                                 "+-+ |     |\r\n"
                                 "| |4|5 1 2|\r\n"
                                 "+-+-+-----+\r\n";

// 8 x 8 with one solution, where the deductions stop with 32 cells open.
const std::string PuzzleNeedingSearch = "   8   8\r\n"
                                        "+---+---+-+-----+\r\n"
                                        "|  1|  4| |    2|\r\n"
                                        "|   |   | +-+-+ |\r\n"
                                        "|2  |   |   |6| |\r\n"
                                        "|   | +-+-+-+ +-+\r\n"
                                        "|   | |   |  4  |\r\n"
                                        "+-+-+ | +-+   +-+\r\n"
                                        "|7|   | |2   1| |\r\n"
                                        "| +---+ +-+ +-+ |\r\n"
                                        "|1    |   | |   |\r\n"
                                        "| +---+---+-+   |\r\n"
                                        "| |   |8 9|    1|\r\n"
                                        "| +-+ |   +---+ |\r\n"
                                        "|   | |    3 5| |\r\n"
                                        "+---+-+ +---+ +-+\r\n"
                                        "|2  |   |   | | |\r\n"
                                        "+---+---+---+-+-+\r\n";

using Cells = std::vector<std::pair<int, int>>;

class SolvingPathTest : public FormTest {
protected:
    // Menu item 0 is the composing mode, the one in which ButtonOpen loads a puzzle for editing.
    void SetUp() override
    {
        FormTest::SetUp();
        ChooseMenu(0);
    }

    // The dialog's answer is queued before the click, because the click itself asks for it. Each
    // call overwrites the same Path.txt, so a second call replaces the puzzle. It returns without
    // waiting for the verdict.
    void OpenForEditing(const std::string& text)
    {
        WriteFile(Path("Path.txt"), text);
        boxes->fileAnswers.push_back(Path("Path.txt"));
        Click(form->ButtonOpen);
    }

    // Gives false when the label still shows the waiting text after 60 seconds, so callers assert
    // on the result. The comparison is with the Japanese text.
    bool VerdictSettled()
    {
        return QTest::qWaitFor([&] { return form->LabelVerdict->text() != QStringLiteral("検討中…"); }, 60000);
    }

    // The list once its path has come.
    QTreeWidget* OpenPath()
    {
        // The button stays disabled until the verdict is in, so this wait has to come before the
        // click.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->ButtonPath->isEnabled(); }, 60000));
        Click(form->ButtonPath);
        EXPECT_TRUE(form->PathSteps->isVisible());
        // The list is visible before it has content; steps read before this wait ends could still
        // be missing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->PathAwaited(); }, 60000)) << "the path came";
        return form->PathSteps->findChild<QTreeWidget*>();
    }

    // Goes through the cells row by row, so expected lists must be in that order. It looks at what
    // is drawn, which lets a test take a non-empty result as proof that a step is in view.
    Cells Outlined(TColor ink)
    {
        Cells cells;
        for (int row = 1; row <= board().RowCount; ++row)
            for (int col = 1; col <= board().ColCount; ++col)
                if (CellShows(row, col, ink))
                    cells.emplace_back(row, col);
        return cells;
    }

    // Keeps the overlay's own order, in which the number of the current step comes last.
    Cells DecidedShown() const
    {
        Cells cells;
        for (const DecidedNumber& decided : form->Differences->Numbers())
            cells.emplace_back(decided.Cell.Row, decided.Cell.Col);
        return cells;
    }

    // Whether the numbers decided so far show in the cell, over the board's own drawing.
    bool ShowsDecided(int row, int col)
    {
        // grab() renders the widget together with its children, so numbers laid over the board are
        // in the picture. Pixels() reads the board's canvas alone.
        const QImage shown = form->BoardImageHost->grab().toImage();
        const QPoint centre = CellPixel(row, col);
        // A cell is two units wide, so its borders lie Unit pixels from the centre, and stopping 3
        // pixels short keeps them out of the scan. With a Unit of 20, half is 17 and the scanned
        // square is 35 pixels wide.
        const int half = form->BoardImage->Unit - 3;
        for (int y = centre.y() - half; y <= centre.y() + half; ++y)
            for (int x = centre.x() - half; x <= centre.x() + half; ++x)
                if (shown.pixel(x, y) == DecidedInk)
                    return true;
        return false;
    }

    std::vector<TColor> Pixels() const
    {
        std::vector<TColor> pixels;
        for (int y = 0; y < form->BoardImage->Height(); ++y)
            for (int x = 0; x < form->BoardImage->Width(); ++x)
                pixels.push_back(form->BoardImage->Canvas().Pixel(x, y));
        return pixels;
    }

    // Pairs each number with its Editable flag, so that a given turned into an ordinary cell
    // counts as a difference even when its number is the same.
    std::vector<std::pair<int, bool>> Numbers()
    {
        std::vector<std::pair<int, bool>> numbers;
        for (int row = 1; row <= board().RowCount; ++row)
            for (int col = 1; col <= board().ColCount; ++col)
                numbers.emplace_back(board().Cell(row, col).Number, board().Cell(row, col).Editable);
        return numbers;
    }

    // Item 0 of the list is the blank, so item k is the number k. A failed assertion leaves this
    // helper only; the calling test goes on.
    void GiveNumber(int row, int col, int k)
    {
        ClickBoard(Qt::RightButton, CellPixel(row, col));
        ASSERT_TRUE(form->RadioGroupKazu->isVisible());
        Choose(form->RadioGroupKazu, k);
    }
};

// The first verdict has to settle before the button is checked: it is disabled while a verdict is
// pending too, and the check would then pass without proving anything.
TEST_F(SolvingPathTest, OfferedForAUniqueSolutionOnly)
{
    OpenForEditing(ExamplePuzzle);
    ASSERT_TRUE(VerdictSettled());
    EXPECT_EQ(form->LabelVerdict->text(), QStringLiteral("複数解"));
    EXPECT_FALSE(form->ButtonPath->isEnabled());

    OpenForEditing(UniquePuzzle);
    EXPECT_FALSE(form->ButtonPath->isEnabled()) << "not before the verdict";
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->ButtonPath->isEnabled(); }, 60000));
    EXPECT_TRUE(form->ButtonPath->isVisible());
}

TEST_F(SolvingPathTest, ListsEveryStepWithItsTechniqueAndSentence)
{
    OpenForEditing(UniquePuzzle);
    QTreeWidget* list = OpenPath();
    // Fatal on a mismatch, because topLevelItem gives null past the end and the items at 1 and 10
    // are used below.
    ASSERT_EQ(form->PathSteps->StepCount(), 11);
    // Items and CurrentStep count from 0, the first column from 1: item 1 shows "2" and item 10
    // shows "11".
    QTreeWidgetItem* second = list->topLevelItem(1);
    EXPECT_EQ(second->text(0), QStringLiteral("2"));
    EXPECT_EQ(second->text(1), QStringLiteral("部屋で唯一の場所"));
    EXPECT_EQ(second->text(2), QStringLiteral("２行４列は２です．この部屋で２が入るのはここだけです．"));
    EXPECT_EQ(list->topLevelItem(10)->text(0), QStringLiteral("11"));
    EXPECT_EQ(form->PathSteps->CurrentStep(), 0) << "the first step is shown at once";
    EXPECT_EQ(form->PathSteps->Sentence(), list->topLevelItem(0)->text(2)) << "whole, under the list";
    EXPECT_TRUE(list->hasFocus()) << "for Up and Down";
}

// The steps found before the rules give out are listed all the same, and the note tells why the
// list ends there.
TEST_F(SolvingPathTest, APathThatNeedsSearchSaysWhereItStops)
{
    OpenForEditing(PuzzleNeedingSearch);
    OpenPath();
    EXPECT_EQ(form->PathSteps->StepCount(), 28);
    EXPECT_EQ(form->PathSteps->Note(), QStringLiteral("この先は規則だけでは決まらず，探索が要ります．"));
}

TEST_F(SolvingPathTest, SteppingOutlinesTheStepAndShowsWhatIsDecidedSoFar)
{
    OpenForEditing(UniquePuzzle);
    QTreeWidget* list = OpenPath();
    // Taken with the path already open; the last line compares against it to show that stepping
    // never writes to the board.
    const auto numbers = Numbers();
    // The room of (1,3) and (2,3) already holds its 2, so (2,3) takes the 1. No number outside the
    // room is needed, hence no basis cell.
    EXPECT_EQ(Outlined(HintInk), (Cells{{2, 3}}));
    EXPECT_EQ(Outlined(HintBasisInk), Cells{});
    EXPECT_EQ(DecidedShown(), (Cells{{2, 3}}));

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(form->PathSteps->CurrentStep(), 1);
    // The room of (1,4), (1,5) and (2,4) needs a 2. The given 2 at (1,3) bars the two cells in its
    // row, which leaves (2,4).
    EXPECT_EQ(Outlined(HintInk), (Cells{{2, 4}}));
    EXPECT_EQ(Outlined(HintBasisInk), (Cells{{1, 3}})) << "the 2 whose reach leaves one place";
    EXPECT_EQ(DecidedShown(), (Cells{{2, 3}, {2, 4}}));
    EXPECT_EQ(form->Differences->Numbers().back().Number, 2);
    EXPECT_EQ(form->PathSteps->Sentence(), list->topLevelItem(1)->text(2));
    EXPECT_TRUE(ShowsDecided(2, 4));
    EXPECT_FALSE(ShowsDecided(1, 5)) << "decided by a later step";

    const auto chosen = [&] { return form->PathSteps->CurrentStep(); };
    QPushButton* next = nullptr;
    QPushButton* previous = nullptr;
    // The buttons are told apart by their Japanese labels, so a changed label ends in the
    // assertion below instead of a null click.
    for (QPushButton* button : form->PathSteps->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("次へ"))
            next = button;
        if (button->text() == QStringLiteral("前へ"))
            previous = button;
    }
    ASSERT_TRUE(next && previous);
    Click(next);
    EXPECT_EQ(chosen(), 2);
    // From step index 2, two clicks lead back to 0, where the button has nothing left to go to.
    Click(previous);
    Click(previous);
    EXPECT_EQ(chosen(), 0);
    EXPECT_FALSE(previous->isEnabled());
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(chosen(), 0) << "nothing before the first step";

    QTreeWidgetItem* ninth = list->topLevelItem(8);
    // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not
    // to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(ninth).center());
    EXPECT_EQ(chosen(), 8);
    EXPECT_EQ(Outlined(HintInk), (Cells{{3, 2}}));
    // A basis cell can come from an earlier step as well as from a given. The 2 at (1,3) bars
    // (1,2), the 2 decided in (2,4) bars (2,2), and (3,2) is left for the 2 of its room.
    EXPECT_EQ(Outlined(HintBasisInk), (Cells{{1, 3}, {2, 4}}));
    EXPECT_EQ(DecidedShown().size(), 9u);
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(chosen(), 10);
    EXPECT_FALSE(next->isEnabled());
    // The 20 cells less the 9 givens make 11, one step for each.
    EXPECT_EQ(DecidedShown().size(), 11u) << "every open cell";
    EXPECT_EQ(Numbers(), numbers) << "the board's own numbers stay as they are";
}

// Zoomed in on a small window, so that most steps lie out of view at first.
TEST_F(SolvingPathTest, TheViewFollowsTheStepsAndComesBack)
{
    form->resize(640, 480);
    OpenForEditing(PuzzleNeedingSearch);
    // The zoom is set before the origin and the pixels are recorded, since closing must bring back
    // the view found on opening, not the fitted one.
    form->TrackBarUnit->setValue(LargestZoom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ButtonPath->isEnabled(); }, 60000));
    const auto origin = [&] { return std::pair(form->BoardImage->OriginX, form->BoardImage->OriginY); };
    // Recorded before OpenPath, because showing the first step can already move the view.
    const auto before = origin();
    const auto pixels = Pixels();
    QTreeWidget* list = OpenPath();
    bool moved = false;
    for (int step = 0; step < form->PathSteps->StepCount(); ++step) {
        form->PathSteps->ChooseStep(step);
        EXPECT_FALSE(Outlined(HintInk).empty()) << "step " << step + 1 << " in view";
        moved = moved || origin() != before;
    }
    // If no step had moved the view, the check that closing brings it back would pass for nothing.
    ASSERT_TRUE(moved) << "some step lay out of view";
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(origin(), before);
    // Compared inside EXPECT_TRUE so that a failure does not print two lists with one entry per
    // pixel.
    EXPECT_TRUE(Pixels() == pixels) << "every pixel as before";

    // Moved by the user meanwhile, the view stays where the user put it.
    list = OpenPath();
    QTest::keyClick(list, Qt::Key_End);
    ASSERT_NE(origin(), before);
    // Fitting counts as a move by the user. From then on the origin kept for closing no longer
    // applies, and Esc must leave the fitted view alone.
    QTest::keyClick(form.get(), TFormMain::FitKey);
    const auto fitted = origin();
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(origin(), fitted);
}

TEST_F(SolvingPathTest, ClosedBeforeItsAnswerComesTheAnswerIsDropped)
{
    OpenForEditing(UniquePuzzle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ButtonPath->isEnabled(); }, 60000));
    Click(form->ButtonPath);
    QTest::keyClick(form->PathSteps, Qt::Key_Escape);
    EXPECT_FALSE(form->PathAwaited());
    // A missing answer cannot be waited for, so the event loop runs for a fixed time in which a
    // late one would be delivered.
    QTest::qWait(300);
    EXPECT_FALSE(form->PathSteps->isVisible());
    EXPECT_EQ(form->PathSteps->StepCount(), 0);
    EXPECT_EQ(Outlined(HintInk), Cells{});
    // Asking again after a dropped answer must work, and it fills the same list widget as before.
    EXPECT_EQ(OpenPath(), form->PathSteps->findChild<QTreeWidget*>());
    EXPECT_EQ(form->PathSteps->StepCount(), 11) << "asked again, it comes";
}

// The path stands at its last step when the mode changes, so both the overlay and the outlines
// have something to clear.
TEST_F(SolvingPathTest, LeavingComposingEndsThePath)
{
    OpenForEditing(UniquePuzzle);
    QTest::keyClick(OpenPath(), Qt::Key_End);
    ChooseMenu(1);
    EXPECT_FALSE(form->PathSteps->isVisible());
    EXPECT_TRUE(form->Differences->Numbers().empty());
    EXPECT_EQ(Outlined(HintInk), Cells{});
}

TEST_F(SolvingPathTest, ClosingRestoresTheBoardExactly)
{
    // Each way of closing is paired with a name for the failure messages. The list is passed in
    // for the Esc key; the other two act on PathSteps.
    const std::pair<const char*, std::function<void(QWidget* list)>> closings[] = {
        {"Esc", [](QWidget* list) { QTest::keyClick(list, Qt::Key_Escape); }},
        {"the close button",
         [this](QWidget*) {
             for (QPushButton* button : form->PathSteps->findChildren<QPushButton*>())
                 if (button->text() == QStringLiteral("閉じる"))
                     Click(button);
         }},
        {"the window's frame", [this](QWidget*) { form->PathSteps->close(); }},
    };
    OpenForEditing(UniquePuzzle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ButtonPath->isEnabled(); }, 60000));
    // Taken once, before the first opening. Each round is compared with this same state, so traces
    // left by one closing cannot become the next round's reference.
    const auto numbers = Numbers();
    const auto pixels = Pixels();
    for (const auto& [how, close] : closings) {
        QTreeWidget* list = OpenPath();
        QTest::keyClick(list, Qt::Key_End);
        ASSERT_FALSE(Outlined(HintInk).empty()) << how;
        close(list);
        EXPECT_FALSE(form->PathSteps->isVisible()) << how;
        EXPECT_TRUE(form->Differences->Numbers().empty()) << how;
        EXPECT_TRUE(Pixels() == pixels) << how << ": every pixel as before";
        EXPECT_EQ(Numbers(), numbers) << how;
        // Looking at a path is no edit and must not lead to a question about saving.
        EXPECT_FALSE(form->State().UnsavedChanges) << how;
        EXPECT_TRUE(form->ButtonPath->isEnabled()) << how << ": to be opened again";
    }
}

TEST_F(SolvingPathTest, ABoardChangeDropsThePath)
{
    OpenForEditing(UniquePuzzle);

    // Shown, then the board changes.
    QTest::keyClick(OpenPath(), Qt::Key_Down);
    // Replaces the given 2 on which the second step rests, so the path on show no longer fits the
    // board.
    GiveNumber(1, 3, 1);
    EXPECT_FALSE(form->PathSteps->isVisible());
    EXPECT_FALSE(form->ButtonPath->isEnabled()) << "until the changed board has its verdict";
    EXPECT_TRUE(form->Differences->Numbers().empty());
    EXPECT_EQ(Outlined(HintInk), Cells{});
    EXPECT_EQ(Outlined(HintBasisInk), Cells{});
    EXPECT_EQ(board().Cell(1, 3).Number, 1) << "the change itself is made";

    // Asked for, then the board changes before the answer is taken.
    GiveNumber(1, 3, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ButtonPath->isEnabled(); }, 60000));
    Click(form->ButtonPath);
    // Fatal, because with the answer already taken the rest would no longer test a change during
    // the wait.
    ASSERT_TRUE(form->PathAwaited());
    GiveNumber(1, 3, 1);
    EXPECT_FALSE(form->PathAwaited());
    EXPECT_FALSE(form->PathSteps->isVisible());
    QTest::qWait(300);
    EXPECT_EQ(form->PathSteps->StepCount(), 0) << "the old answer is dropped";
    EXPECT_TRUE(form->Differences->Numbers().empty());
}

// The window with the translations a system of the given language gets.
template <QLocale::Language Language>
class SpokenPathTest : public SolvingPathTest {
protected:
    // As a member it is in place before SetUp runs and stays until the fixture is destroyed.
    WindowLanguage language{QLocale(Language)};

    // The button, the list's first line and its note, on the client area of
    // a 1280 x 800 screen: every button shown whole, the list over the
    // board and clear of the panels.
    std::tuple<QString, QString, QString> PathAsShown()
    {
        form->resize(1280, 720);
        OpenForEditing(UniquePuzzle);
        QTreeWidget* list = OpenPath();
        // Brings widgets with different parents into screen coordinates, in which the geometry of
        // PathSteps, a window of its own, is already given.
        const auto global = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint()), widget->size()); };
        EXPECT_TRUE(global(form->PanelImage).contains(form->PathSteps->geometry()));
        EXPECT_FALSE(form->PathSteps->geometry().intersects(global(form->PanelMain)));
        QList<QPushButton*> buttons = form->PathSteps->findChildren<QPushButton*>();
        buttons.push_back(form->ButtonPath);
        // A button narrower than its size hint would cut its label, and label lengths differ
        // between languages.
        for (const QPushButton* button : buttons)
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        EXPECT_FALSE(form->ButtonPath->toolTip().isEmpty());
        const QTreeWidgetItem* first = list->topLevelItem(0);
        // The bar marks where the technique ends, so a startsWith check on the result covers the
        // whole technique but leaves the sentence open.
        return {form->ButtonPath->text(), first->text(1) + u'|' + first->text(2),
                form->PathSteps->Note()};
    }
};

using EnglishPathTest = SpokenPathTest<QLocale::English>;
using JapanesePathTest = SpokenPathTest<QLocale::Japanese>;

TEST_F(EnglishPathTest, ToldInEnglish)
{
    const auto [button, line, note] = PathAsShown();
    EXPECT_EQ(button, QStringLiteral("Solving path"));
    EXPECT_TRUE(line.startsWith(QStringLiteral("only place in the room|"))) << line.toStdString();
    EXPECT_EQ(note, QStringLiteral("Solved in 11 steps."));
}

TEST_F(JapanesePathTest, ToldInJapanese)
{
    const auto [button, line, note] = PathAsShown();
    EXPECT_EQ(button, QStringLiteral("解き方"));
    EXPECT_TRUE(line.startsWith(QStringLiteral("部屋で唯一の場所|"))) << line.toStdString();
    EXPECT_EQ(note, QStringLiteral("11手で解けます．"));
}

// The proposed given takes the path's place while there are several solutions.
TEST_F(SolvingPathTest, TheProposedGivenCoversIt)
{
    OpenForEditing(ExamplePuzzle);
    ASSERT_TRUE(VerdictSettled());
    Click(form->ButtonDiffer);
    ASSERT_TRUE(form->ButtonProposal->isVisible());
    const QPoint centre = form->ButtonPath->geometry().center();
    // childAt gives the topmost visible child at a point, which proves that the proposal lies
    // above. The next check makes sure that no edge of the covered button sticks out.
    EXPECT_EQ(form->PanelVerdict->childAt(centre), form->ButtonProposal);
    EXPECT_TRUE(form->ButtonProposal->geometry().contains(form->ButtonPath->geometry()));
}

}  // namespace
}  // namespace qv::test
