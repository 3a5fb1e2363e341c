/*
 * Tests the list of numbers that a right click on a cell opens while solving. A test loads a board
 * through the form, opens the list with ClickBoard, picks an item with Choose and then reads the
 * board back. File dialogs and confirmations are scripted through boxes, whose answers must be
 * queued before the click that asks for them. The list must fit its items, close when the board is
 * replaced, and mark a move as unsaved only when the board took it.
 */
#include "form_fixture.h"

namespace qv::test {
namespace {

// 3 rows and 4 columns; the cell of column c is character 2c - 1 of its line, counted from 0. The
// givens are 2 at (1, 2), 4 at (2, 3) and 1 at (3, 1).
const std::string Example =
    "   3   4\r\n+---+---+\r\n|  2|   |\r\n| +-+-+ |\r\n| |  4| |\r\n+-+   +-+\r\n|1|   | |\r\n+-+---+-+\r\n";

class NumberListTest : public FormTest {
protected:
    TRadioGroup* List() const { return form->RadioGroupKazu; }

    void OpenForSolving(const char* name, const std::string& text)
    {
        WriteFile(Path(name), text);
        ChooseMenu(1);
        boxes->fileAnswers.push_back(Path(name));
        Click(form->ButtonOpenAll);
    }

    void ChooseAt(int row, int col, int k)
    {
        ClickBoard(Qt::RightButton, CellPixel(row, col));
        // A failed ASSERT leaves only this helper, so the test that called it goes on.
        ASSERT_TRUE(List()->isVisible()) << row << "," << col;
        Choose(List(), k);
    }
};

TEST_F(NumberListTest, TwoDigitItemsShowWhole)
{
    // One room of 100 cells offers the blank and 1 to 14.
    ChooseMenu(0);
    Click(form->ButtonNew);
    Choose(form->RadioGroupSize, 0);
    boxes->fileAnswers.push_back(Path("Big.txt"));
    Click(form->ButtonSave);
    OpenForSolving("Big.txt", ReadFile(Path("Big.txt")));
    Click(form->ButtonStart);
    ClickBoard(Qt::RightButton, CellPixel(5, 5));
    ASSERT_EQ(List()->ItemCount(), 15);
    for (QAbstractButton* item : List()->findChildren<QAbstractButton*>()) {
        EXPECT_GE(item->width(), item->sizeHint().width()) << item->text().toStdString();
        EXPECT_TRUE(List()->rect().contains(item->geometry())) << item->text().toStdString();
    }
    // Item 0 is the blank, so an item's index is also the number it enters.
    Choose(List(), 14);
    EXPECT_EQ(board().Cell(5, 5).Number, 14);
}

TEST_F(NumberListTest, ClosesWhenTheBoardChanges)
{
    WriteFile(Path("Example.txt"), Example);
    ChooseMenu(0);
    Click(form->ButtonNew);
    Choose(form->RadioGroupSize, 3);   // 50 x 64
    const std::function<void()> changes[] = {
        [this] {
            Click(form->ButtonNew);
            Choose(form->RadioGroupSize, 0);
        },
        [this] {
            boxes->fileAnswers.push_back(Path("Example.txt"));
            Click(form->ButtonOpen);
        },
    };
    for (const auto& change : changes) {
        // The last cell of the old board lies outside the new, smaller one, so a list left open
        // would point at a cell that is gone.
        ClickBoard(Qt::RightButton, CellPixel(board().RowCount, board().ColCount));
        ASSERT_TRUE(List()->isVisible());
        // With the flag clear, no question about unsaved work stands between the click and the
        // change.
        form->State.UnsavedChanges = false;
        change();
        EXPECT_FALSE(List()->isVisible());
    }
}

TEST_F(NumberListTest, NeverActsOnACellOutsideTheBoard)
{
    ChooseMenu(0);
    Click(form->ButtonNew);
    Choose(form->RadioGroupSize, 0);
    form->ShowNumberList(10, 10, 50, 64);   // a cell of a board now gone
    Choose(List(), 3);
    EXPECT_FALSE(List()->isVisible());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(NumberListTest, AMoveThroughTheListIsAnUnsavedChange)
{
    OpenForSolving("Quorvantile7.txt", Example);
    Click(form->ButtonStart);
    ChooseAt(2, 1, 1);   // refused: a given 1 right below
    EXPECT_EQ(board().Cell(2, 1).Number, 0);
    EXPECT_FALSE(form->State.UnsavedChanges);
    // One cell lies between (1, 1) and the given 1 at (3, 1), which is just enough for a 1.
    ChooseAt(1, 1, 1);
    EXPECT_EQ(board().Cell(1, 1).Number, 1);
    EXPECT_TRUE(form->State.UnsavedChanges);

    Click(form->ButtonPause);
    // One no for starting over and one for opening another puzzle; after both, the move at (1, 1)
    // must still be there.
    boxes->confirmAnswers = {false, false};
    Click(form->ButtonStart);
    Click(form->ButtonOpenAll);
    EXPECT_EQ(log.confirmations, (std::vector<QString>{QStringLiteral("最初からやり直しますか ? "),
                                                       QStringLiteral("保存してませんが，新しい問題を開きますか ? ")}));
    EXPECT_EQ(board().Cell(1, 1).Number, 1);
}

}  // namespace
}  // namespace qv::test
