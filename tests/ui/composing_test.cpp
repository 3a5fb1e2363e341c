/*
 * Drives the form with simulated mouse events in editing mode and checks the board, the saved
 * file, the number list and the verdict that follow. The fixture switches to editing after the
 * common set-up, and its helpers turn cells and nodes into pixels, so that tests speak in board
 * coordinates. Files pass through answers queued for the dialogs, and a save also clears the
 * unsaved mark that later steps look at. Verdicts and generated puzzles arrive some time after the
 * action that asks for them, so the tests poll for them up to a deadline.
 */
#include "../model/board_fixture.h"
#include "files/puzzle_writer.h"
#include "form_fixture.h"
#include "solver/proposal.h"
#include "solver/puzzle.h"
#include "ui/difference_overlay.h"

#include <QCursor>
#include <QDeadlineTimer>

#include <algorithm>
#include <ranges>

namespace qv::test {
namespace {

class ComposingTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ChooseMenu(0);
    }

    void NewTenByTen()
    {
        Click(form->ButtonNew);
        Choose(form->RadioGroupSize, 0);
    }

    // Pixel of node (i, j) of the board.
    QPoint NodePixel(int i, int j) { return PixelAt(j - board().ColCount, i - board().RowCount); }

    // Nodes count in half cells: cell (r, c) has its centre at node (2r - 1, 2c - 1), and the edge
    // to its right is one column further. The edge right of cell (1, 1) is therefore node (1, 2).
    // The list must not be empty, and a single node makes a plain click.
    void Stroke(std::vector<std::pair<int, int>> nodes)
    {
        QWidget* image = form->BoardImageHost;
        QTest::mousePress(image, Qt::LeftButton, {}, NodePixel(nodes.front().first, nodes.front().second));
        for (const auto& [i, j] : nodes)
            QTest::mouseMove(image, NodePixel(i, j));
        QTest::mouseRelease(image, Qt::LeftButton, {}, NodePixel(nodes.back().first, nodes.back().second));
    }

    // The index k in the list is also the number placed, with 0 for the blank. A failed ASSERT
    // leaves just this helper, so the calling test goes on after it.
    void GiveNumber(int row, int col, int k)
    {
        ClickBoard(Qt::RightButton, CellPixel(row, col));
        ASSERT_TRUE(form->RadioGroupKazu->isVisible());
        Choose(form->RadioGroupKazu, k);
        EXPECT_FALSE(form->RadioGroupKazu->isVisible());
    }

    void OpenForEditing(const char* name, const std::string& text)
    {
        WriteFile(Path(name), text);
        // The answer has to be queued before the click, because the click is what asks for a file
        // name.
        boxes->fileAnswers.push_back(Path(name));
        Click(form->ButtonOpen);
    }

    QString Verdict() const { return form->LabelVerdict->text(); }

    // The verdict once the worker has answered, with the grade that follows
    // a single solution.
    QString SettledVerdict()
    {
        // The whole text is compared, so a single solution ends the wait once its grade has been
        // added to the label. If time runs out, the text shown at that moment is returned and the
        // caller's comparison has to catch it.
        const QDeadlineTimer deadline(60000);
        while ((Verdict() == QStringLiteral("検討中…") || Verdict() == QStringLiteral("唯一解")) && !deadline.hasExpired())
            QTest::qWait(5);
        return Verdict();
    }

    // Counts the blank too: a list that goes up to 9 has 10 entries.
    int ListLength() { return int(form->RadioGroupKazu->findChildren<QAbstractButton*>().size()); }

    // A 10 x 10 puzzle from the generator, as the window makes it at the
    // clock's time; false when none came in time.
    bool GenerateSmall()
    {
        SaveAs("Saved.txt");   // nothing left unsaved
        Click(form->ButtonGenerate);
        Choose(form->RadioGroupSize, 0);
        const QDeadlineTimer deadline(60000);
        while (form->Generating() && !deadline.hasExpired())
            QTest::qWait(5);
        // The save above cleared the unsaved mark, so finding it set again shows that a new puzzle
        // was put on the board, and not just that the generator stopped.
        return !form->Generating() && form->State().UnsavedChanges;
    }

    std::size_t LargestRoom()
    {
        // The maximum needs at least one room, since std::ranges::max must not be given an empty
        // range.
        const Puzzle drawn = DrawnPuzzleOf(board());
        return std::ranges::max(drawn.Rooms | std::views::transform(&std::vector<int>::size));
    }

    // Returns the bytes of the file as written, line ends included. Many tests ignore the result
    // and call this just to clear the unsaved mark.
    std::string SaveAs(const char* name)
    {
        boxes->fileAnswers.push_back(Path(name));
        Click(form->ButtonSave);
        return ReadFile(Path(name));
    }
};

TEST_F(ComposingTest, BoardDrawnByMouseIsSavedAsDrawn)
{
    NewTenByTen();
    Stroke({{2, 1}, {2, 19}});                   // the whole line below row 1
    Stroke({{1, 2}});                            // a click: the edge right of cell (1, 1)
    Stroke({{4, 1}, {4, 9}, {4, 5}});            // out and back: three edges stay
    // A stroke begun on a horizontal edge keeps to its line, here 6. Node (5, 4) is a vertical
    // edge and is skipped, and (8, 5) counts with its column alone, so edges 1, 3 and 5 become
    // thick.
    Stroke({{6, 1}, {5, 4}, {8, 5}});            // another kind is passed by, another row is followed
    Stroke({{30, -30}, {-40, 70}});              // far off the board: nothing
    GiveNumber(1, 1, 3);
    GiveNumber(3, 4, 9);
    GiveNumber(5, 5, 7);
    GiveNumber(5, 5, 0);                         // the blank clears it again
    EXPECT_TRUE(form->State().UnsavedChanges);

    // Ten cells and the nine edges between them make 19 characters inside the frame.
    const std::string blank(19, ' ');
    std::string expected = "  10  10\r\n";
    for (const std::string& line : {"+-+" + std::string(17, '-') + "+", "|3|" + std::string(17, ' ') + "|",
                                    "+-+" + std::string(17, '-') + "+", "|" + blank + "|",
                                    "+------" + std::string(13, ' ') + "|", "|      9" + std::string(12, ' ') + "|",
                                    "+------" + std::string(13, ' ') + "|"})
        expected += line + "\r\n";
    // The seven lines above cover nodes 0 to 6, down to the line below row 3. Each turn adds a row
    // of cells and the line below it, 14 more, which makes the 21 lines of a board with 10 rows.
    for (int row = 4; row <= 10; ++row) {
        expected += "|" + blank + "|\r\n";
        expected += (row < 10 ? "|" + blank + "|" : "+" + std::string(19, '-') + "+") + "\r\n";
    }
    EXPECT_EQ(SaveAs("Quorvantile010.txt"), expected);
    EXPECT_FALSE(form->State().UnsavedChanges);
}

TEST_F(ComposingTest, ExampleChangedByMouse)
{
    WriteFile(Path("ExamplePuzzle.txt"), ExamplePuzzle);
    boxes->fileAnswers.push_back(Path("ExamplePuzzle.txt"));
    Click(form->ButtonOpen);
    // The click takes away the wall right of cell (1, 2), and the blank clears the given at (3,
    // 1), so both places are spaces in the saved text.
    Stroke({{1, 4}});
    GiveNumber(3, 1, 0);
    EXPECT_EQ(SaveAs("Example2.txt"),
              "   3   4\r\n+-------+\r\n|  2    |\r\n| +---+ |\r\n| |  4| |\r\n+-+   +-+\r\n| |   | |\r\n+-+---+-+\r\n");
}

TEST_F(ComposingTest, PressesThatSwitchNothingStillMarkTheBoardChanged)
{
    NewTenByTen();
    SaveAs("Saved.txt");   // nothing left unsaved
    Stroke({{0, 1}});                            // a frame edge
    // Style 2 is a thick line and 1 a thin one. The frame stays thick after the press, yet the
    // board counts as changed.
    EXPECT_EQ(board().BoardGrid[0][1].Style, 2);
    EXPECT_TRUE(form->State().UnsavedChanges);

    // At a cell's centre the edge to its right is meant; in the last column that is the frame.
    ClickBoard(Qt::LeftButton, CellPixel(1, 1));
    EXPECT_EQ(board().BoardGrid[1][2].Style, 2);
    ClickBoard(Qt::LeftButton, CellPixel(1, 10));
    EXPECT_EQ(board().BoardGrid[1][20].Style, 2);
    // Node 18 is the edge on the left of cell (1, 10); the press must not fall back to it when the
    // right one is the frame.
    EXPECT_EQ(board().BoardGrid[1][18].Style, 1);
}

TEST_F(ComposingTest, ThickToThinLeavesAWhiteBandUntilTheNextFullDrawing)
{
    NewTenByTen();
    Stroke({{1, 10}});
    Stroke({{1, 10}});
    const QPoint edge = NodePixel(1, 10);
    EXPECT_EQ(PixelColor(edge), clBlack);
    // The edge is vertical, so two pixels sideways lie beside the thin line, in the band that the
    // thick one had covered.
    EXPECT_EQ(PixelColor(edge + QPoint(2, 0)), clWhite);
    form->DrawBoard();
    EXPECT_EQ(PixelColor(edge + QPoint(2, 0)), BoardColor);
}

TEST_F(ComposingTest, CellFillNeverLeavesItsCell)
{
    NewTenByTen();
    GiveNumber(1, 9, 5);
    // Thick and thin again: the erasing stroke cuts the frame and the line below.
    Stroke({{1, 18}});
    Stroke({{1, 18}});
    GiveNumber(1, 10, 3);
    // The gaps left by the erasing stroke are ways out for a fill. One that escaped through the
    // frame could recolour this corner of the image, and one that went down would show in cell (2,
    // 10), checked last.
    EXPECT_EQ(PixelColor({2, 2}), clOlive);
    EXPECT_TRUE(CellShows(1, 9, clBlue));
    EXPECT_TRUE(CellShows(1, 10, clBlue));
    EXPECT_EQ(PixelColor(CellPixel(2, 10)), BoardColor);
}

TEST_F(ComposingTest, DragsAndStrokesEndWhereverTheirButtonIsReleased)
{
    NewTenByTen();
    QWidget* image = form->BoardImageHost;
    const QPoint outside(-40, -40);
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        // Control is down for the press but not for the release, which also falls outside the
        // image. It must still end the drag of the view, and must not be taken as a plain right
        // click that opens the number list.
        QTest::mousePress(image, button, Qt::ControlModifier, CellPixel(5, 5));
        QTest::mouseMove(image, CellPixel(5, 6));
        QTest::mouseRelease(image, button, {}, outside);
        EXPECT_FALSE(form->View().Panning) << button;
        EXPECT_FALSE(form->RadioGroupKazu->isVisible()) << button;
    }
    // Taken after the drags above, so that the comparison is about the hovering alone. The hover
    // runs sideways along row 1, so a view still following the mouse would show in X.
    const WorldPoint centre = form->View().ViewCentre;
    Stroke({{1, 10}});
    QTest::mouseMove(image, NodePixel(1, 14));   // hovering, no button held
    EXPECT_DOUBLE_EQ(form->View().ViewCentre.X, centre.X);
    EXPECT_EQ(board().BoardGrid[1][10].Style, 2);
    EXPECT_EQ(board().BoardGrid[1][12].Style, 1);
    EXPECT_EQ(board().BoardGrid[1][14].Style, 1);

    // The stroke's button let go while a drag of the view runs.
    QTest::mousePress(image, Qt::LeftButton, {}, NodePixel(3, 10));
    QTest::mousePress(image, Qt::RightButton, Qt::ControlModifier, NodePixel(3, 10));
    // The left button goes up while the right one is still dragging. If the stroke were not ended
    // here, the later move to (3, 14) would go on drawing edges 12 and 14.
    QTest::mouseRelease(image, Qt::LeftButton, {}, NodePixel(3, 10));
    QTest::mouseRelease(image, Qt::RightButton, {}, outside);
    QTest::mouseMove(image, NodePixel(3, 14));
    EXPECT_EQ(board().BoardGrid[3][10].Style, 2);
    EXPECT_EQ(board().BoardGrid[3][12].Style, 1);
    EXPECT_EQ(board().BoardGrid[3][14].Style, 1);
}

TEST_F(ComposingTest, SideButtonsDoNothing)
{
    NewTenByTen();
    SaveAs("Saved.txt");   // nothing left unsaved
    for (const Qt::MouseButton button : {Qt::BackButton, Qt::ForwardButton}) {
        // Tried on an edge, where a left click would switch the line, and then on a cell, where a
        // right click would open the list.
        ClickBoard(button, NodePixel(1, 10));
        ClickBoard(button, CellPixel(2, 2));
    }
    EXPECT_EQ(board().BoardGrid[1][10].Style, 1);
    EXPECT_FALSE(form->State().UnsavedChanges);
    EXPECT_FALSE(form->RadioGroupKazu->isVisible());
}

TEST_F(ComposingTest, NumberListStaysInsideTheImage)
{
    NewTenByTen();
    TRadioGroup* list = form->RadioGroupKazu;
    // The list is placed in coordinates that start left of the image, so an x inside the image is
    // shifted by the width of the track bar. The y needs no shift.
    const int t = form->TrackBarUnit->width();
    const int w = form->BoardImage->Width();
    const int h = form->BoardImage->Height();
    struct Case {
        const char* where;
        QPoint pointer;
        // A value of -1 leaves that coordinate unchecked, as each case looks at one border.
        int left, top;
    };
    ClickBoard(Qt::RightButton, CellPixel(5, 5));
    const QPoint centred = CellPixel(5, 5);
    EXPECT_EQ(list->pos(), QPoint(centred.x() - list->width() / 2 + t, centred.y() - list->height() / 2));
    // Example for the right border: with an image 400 wide, a list 60 wide and t = 30, the pointer
    // at 398 would centre the list at x = 398 - 30 + 30 = 398. It is held at 30 + 400 - 60 = 370,
    // where its right side meets that of the image.
    for (const Case& c : {Case{"left", {2, h / 2}, t, -1}, Case{"top", {w / 2, 2}, -1, 0},
                          Case{"right", {w - 2, h / 2}, t + w - list->width(), -1},
                          Case{"bottom", {w / 2, h - 2}, -1, h - list->height()}}) {
        form->ShowNumberList(c.pointer.x(), c.pointer.y(), 1, 1);
        if (c.left >= 0) {
            EXPECT_EQ(list->x(), c.left) << c.where;
        }
        if (c.top >= 0) {
            EXPECT_EQ(list->y(), c.top) << c.where;
        }
    }
}

TEST_F(ComposingTest, NumberListClosesWhenTheBoardChanges)
{
    WriteFile(Path("ExamplePuzzle.txt"), ExamplePuzzle);
    Click(form->ButtonNew);
    Choose(form->RadioGroupSize, 3);   // 50 x 64
    const std::function<void()> changes[] = {
        [this] { NewTenByTen(); },
        [this] {
            boxes->fileAnswers.push_back(Path("ExamplePuzzle.txt"));
            Click(form->ButtonOpen);
        },
    };
    for (const auto& change : changes) {
        // The last cell of the present board is one that the next, smaller board does not have:
        // (50, 64) before the 10 x 10 board, then (10, 10) before the 3 x 4 example.
        ClickBoard(Qt::RightButton, CellPixel(board().RowCount, board().ColCount));
        ASSERT_TRUE(form->RadioGroupKazu->isVisible());
        SaveAs("Saved.txt");   // nothing left unsaved
        change();
        EXPECT_FALSE(form->RadioGroupKazu->isVisible());
    }
    // Opened for a cell of a board now gone, the list changes nothing.
    form->ShowNumberList(10, 10, 50, 64);
    // The board is now 3 x 4, so a choice for (50, 64) must be dropped without reaching for that
    // cell.
    Choose(form->RadioGroupKazu, 3);
    EXPECT_FALSE(form->RadioGroupKazu->isVisible());
}

TEST_F(ComposingTest, ChoosingAGivenMovesThePointerToTheNextCell)
{
    NewTenByTen();
    ClickBoard(Qt::RightButton, CellPixel(2, 3));
    Stroke({{2, 1}, {2, 7}});                   // a stroke in between changes nothing of the list
    Choose(form->RadioGroupKazu, 4);
    EXPECT_EQ(board().Cell(2, 3).Number, 4);
    EXPECT_FALSE(board().Cell(2, 3).Editable);
    // QCursor works in screen coordinates, so the pixel within the image has to be mapped before
    // comparing.
    EXPECT_EQ(QCursor::pos(), form->BoardImageHost->mapToGlobal(CellPixel(2, 4)));
}

TEST_F(ComposingTest, AChoiceThatChangesNothingIsNoChange)
{
    NewTenByTen();
    struct Case {
        const char* what;
        int k;
        bool changes;
    };
    // The order matters, because all four cases use cell (2, 2) and each starts from what the one
    // before left there: empty, empty, 3 and 3.
    for (const Case& c : {Case{"blank on an empty cell", 0, false}, Case{"3 on an empty cell", 3, true},
                          Case{"3 on a given 3", 3, false}, Case{"blank on a given 3", 0, true}}) {
        // The verdict must be settled first, or the text for weighing could be left over from an
        // earlier change.
        SettledVerdict();
        SaveAs("Saved.txt");   // nothing left unsaved
        // All cases expect the pointer at the same place, so it is moved away first to show that
        // this very choice brought it there.
        QCursor::setPos(0, 0);
        GiveNumber(2, 2, c.k);
        EXPECT_EQ(board().Cell(2, 2).Number, c.k) << c.what;
        EXPECT_EQ(form->State().UnsavedChanges, c.changes) << c.what;
        EXPECT_EQ(Verdict() == QStringLiteral("検討中…"), c.changes) << c.what << ": weighed again only after a change";
        EXPECT_EQ(QCursor::pos(), form->BoardImageHost->mapToGlobal(CellPixel(2, 3))) << c.what;
    }
}


// Blocks of 2 x 7 cells on the largest board, no givens: many solutions,
// and a full SAT search to find two of them.
std::string LargestBlockBoard()
{
    std::vector<std::string> rooms(MaxBoardSide, std::string(MaxBoardSide, ' '));
    // Four letters alternate by block, so blocks that touch, even at a corner, have different
    // ones. Cell r = 2, c = 7 gets 2 + 1 = 3, the letter d, while r = 0, c = 0 gets a.
    for (int r = 0; r < MaxBoardSide; ++r)
        for (int c = 0; c < MaxBoardSide; ++c)
            rooms[std::size_t(r)][std::size_t(c)] = char('a' + (r / 2) % 2 * 2 + (c / 7) % 2);
    RecordingObserver observer;
    return PuzzleText(*MakeBoard(observer, rooms), 0, false);
}

TEST_F(ComposingTest, VerdictFollowsEveryChange)
{
    NewTenByTen();
    EXPECT_TRUE(form->PanelVerdict->isVisible());
    // Without walls the new board is one room of 10 * 10 = 100 cells, and the message names it by
    // its first cell.
    EXPECT_EQ(SettledVerdict(), QStringLiteral("解なし\n(1, 1)の部屋が100マスで14を超えています"));

    OpenForEditing("ExamplePuzzle.txt", ExamplePuzzle);
    EXPECT_EQ(SettledVerdict(), QStringLiteral("複数解"));
    // The two solutions differ at (1, 3) and (1, 4), so a given at (1, 3) decides between them.
    // The steps below build on this given.
    GiveNumber(1, 3, 1);
    EXPECT_EQ(Verdict(), QStringLiteral("検討中…")) << "the list answers at once";
    EXPECT_EQ(SettledVerdict(), QStringLiteral("唯一解　初級\n（部屋で唯一の場所）")) << "the grade, and the hardest deduction";
    GiveNumber(1, 4, 1);
    EXPECT_EQ(SettledVerdict(), QStringLiteral("解なし\n同じ部屋に1が二つ：(1, 3)と(1, 4)"));
    GiveNumber(1, 4, 4);
    EXPECT_EQ(SettledVerdict(), QStringLiteral("解なし\n(1, 4)の4が部屋より大きい"));
    // The blank takes back the bad 4. Without it that fault would still be on the board when the
    // next one, two 1s in neighbouring cells, is tested.
    GiveNumber(1, 4, 0);
    GiveNumber(2, 1, 1);
    EXPECT_EQ(SettledVerdict(), QStringLiteral("解なし\n(2, 1)の1と(3, 1)の1が近すぎる"));

    ChooseMenu(1);
    EXPECT_FALSE(form->PanelVerdict->isVisible());
}

TEST_F(ComposingTest, ChangeWhileTheLargestBoardIsWeighedDropsTheOldVerdict)
{
    OpenForEditing("Large.txt", LargestBlockBoard());
    ASSERT_EQ(board().RowCount, MaxBoardSide);
    // The weighing must still be going on when the stroke comes, or there would be no pending
    // verdict to drop.
    EXPECT_EQ(Verdict(), QStringLiteral("検討中…"));
    // The wall right of (1, 7) joins two rooms of 14 cells.
    Stroke({{1, 14}});
    // Column 7 has its centre at node 13, so the wall to its right is node 14. Thin means taken
    // away, which makes one room of 14 + 14 = 28 cells.
    EXPECT_EQ(board().BoardGrid[1][14].Style, 1) << "the stroke is drawn at once";
    EXPECT_EQ(SettledVerdict(), QStringLiteral("解なし\n(1, 1)の部屋が28マスで14を超えています"))
        << "the verdict on the board before the stroke never shows";
}

TEST_F(ComposingTest, GivensUpToTheDrawnRoomAreWrittenAndReadBack)
{
    OpenForEditing("ExamplePuzzle.txt", ExamplePuzzle);
    ClickBoard(Qt::RightButton, CellPixel(1, 1));
    EXPECT_EQ(ListLength(), 10) << "a room of 3 cells keeps the usual list";
    form->RadioGroupKazu->hide();

    NewTenByTen();
    Stroke({{2, 1}, {2, 19}});   // row 1 a room of its own
    // The list goes up to the size of the room, but at least to 9 and at most to 14, plus the
    // blank. Row 1 has 10 cells and gives 11 entries; the other 90 cells give 15.
    for (const auto& [row, length] : {std::pair{1, 11}, std::pair{5, 15}}) {
        ClickBoard(Qt::RightButton, CellPixel(row, 5));
        EXPECT_EQ(ListLength(), length) << "row " << row;
        form->RadioGroupKazu->hide();
    }
    GiveNumber(1, 1, 10);
    GiveNumber(3, 3, 11);
    GiveNumber(5, 5, 12);
    GiveNumber(7, 7, 13);
    GiveNumber(9, 9, 14);
    const std::string saved = SaveAs("Quorvantile014.txt");
    // The size line takes 10 characters and the top frame 21 + 2 = 23, line ends included, so row
    // 1 begins at 33. The numbers 10 to 14 are written as A to E.
    EXPECT_EQ(saved.substr(33, 2), "|A");
    // The digit of column c stands at position 2c - 1 of its line: column 3 has four spaces
    // between the frame and its B.
    for (const char* digit : {"|    B", "|        C", "|            D", "|                E"})
        EXPECT_NE(saved.find(digit), std::string::npos) << digit;

    boxes->fileAnswers.push_back(Path("Quorvantile014.txt"));
    Click(form->ButtonOpen);
    EXPECT_EQ(board().Cell(9, 9).Number, 14);
    // Saving what was just opened must give the same bytes, so reading loses nothing of walls or
    // givens.
    EXPECT_EQ(SaveAs("Again.txt"), saved);
}

TEST_F(ComposingTest, DifferingCellsAndAProposedGiven)
{
    OpenForEditing("ExamplePuzzle.txt", ExamplePuzzle);
    EXPECT_FALSE(form->ButtonDiffer->isEnabled());
    ASSERT_EQ(SettledVerdict(), QStringLiteral("複数解"));
    Click(form->ButtonDiffer);
    std::vector<std::pair<int, int>> cells;
    for (const CellPos& cell : form->Differences->Cells())
        cells.emplace_back(cell.Row, cell.Col);
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 3}, {1, 4}}));
    EXPECT_TRUE(form->Differences->isVisible());
    const QString proposal = form->ButtonProposal->text();
    // Either solution may supply the number, so both 1 and 3 are accepted.
    EXPECT_TRUE(proposal == QStringLiteral("(1, 3)に1を置く") || proposal == QStringLiteral("(1, 3)に3を置く"))
        << proposal.toStdString();

    SaveAs("Saved.txt");   // nothing left unsaved
    Click(form->ButtonProposal);
    // Position 7 holds the number: the six characters of (1, 3) and one more come before it.
    EXPECT_EQ(board().Cell(1, 3).Number, proposal.at(7).digitValue());
    EXPECT_FALSE(board().Cell(1, 3).Editable) << "a given, as the list places it";
    EXPECT_TRUE(form->State().UnsavedChanges);
    EXPECT_FALSE(form->Differences->isVisible()) << "the marks go with the change";
    EXPECT_FALSE(form->ButtonProposal->isVisible());
    // The grade is left open, since it may depend on which of the two numbers was offered.
    EXPECT_TRUE(SettledVerdict().startsWith(QStringLiteral("唯一解")));
}

// The given first offered is the first cell that differs; the one the
// verdict's worker weighs as ruling out the most takes its place.
TEST_F(ComposingTest, TheProposedGivenIsTheOneWeighedBestOnceWeighed)
{
    ASSERT_TRUE(GenerateSmall());
    // Collects the first six givens in reading order. A number in a cell that is not editable is a
    // given; taking them away is meant to leave more than one solution, which is asserted below.
    std::vector<CellPos> taken;
    for (int row = 1; row <= 10 && taken.size() < 6; ++row)
        for (int col = 1; col <= 10 && taken.size() < 6; ++col)
            if (board().Cell(row, col).Number != 0 && !board().Cell(row, col).Editable)
                taken.push_back({std::uint8_t(row), std::uint8_t(col)});
    for (const CellPos cell : taken)
        GiveNumber(cell.Row, cell.Col, 0);
    ASSERT_EQ(SettledVerdict(), QStringLiteral("複数解"));
    const Puzzle drawn = DrawnPuzzleOf(board());
    // Works out the expected offer from the same board and the solutions the form shows. This has
    // to come before the offer is accepted, as that changes the board.
    const ProposedGiven best = ProposeGiven(drawn, form->ShownSolutions());
    const CellPos cell = drawn.PosOf(best.Cell);
    const QString expected = QStringLiteral("(%1, %2)に%3を置く").arg(cell.Row).arg(cell.Col).arg(best.Number);
    Click(form->ButtonDiffer);
    // The first offer may be a different one, so the text is polled until the weighed one replaces
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->ButtonProposal->text() == expected; }, 20000))
        << form->ButtonProposal->text().toStdString() << " instead of " << expected.toStdString();
    Click(form->ButtonProposal);
    EXPECT_EQ(board().Cell(cell.Row, cell.Col).Number, best.Number);
}

TEST_F(ComposingTest, LargestRoomChosenBesideTheLevelReachesTheGenerator)
{
    QComboBox* rooms = form->ComboMaxRoom;
    EXPECT_EQ(rooms->currentText(), QStringLiteral("9")) << "as the generator makes them unless told";
    EXPECT_EQ(rooms->itemText(rooms->count() - 1), QStringLiteral("14"));
    // The entry is looked up by its data, the room size, and not by its position in the list.
    rooms->setCurrentIndex(rooms->findData(4));
    ASSERT_TRUE(GenerateSmall());
    EXPECT_LE(LargestRoom(), 4u);

    // Rooms are cut at random: one of a few puzzles has a room above 9.
    rooms->setCurrentIndex(rooms->findData(MaxNumber));
    std::size_t largest = 0;
    // Stops at the first puzzle with a room above 9. The upper limit is checked on each try, the
    // one that ends the loop included.
    for (int tries = 0; tries < 5 && largest <= 9; ++tries) {
        now += Second;   // another seed
        ASSERT_TRUE(GenerateSmall());
        largest = LargestRoom();
        EXPECT_LE(largest, std::size_t(MaxNumber));
    }
    EXPECT_GT(largest, 9u);
}

TEST_F(ComposingTest, GeneratedPuzzleOpensForEditing)
{
    NewTenByTen();
    GiveNumber(1, 1, 3);
    // The given just placed is unsaved, so the form asks first. The answer no must stop before the
    // size list appears.
    boxes->confirmAnswers = {false};
    Click(form->ButtonGenerate);
    EXPECT_EQ(log.confirmations.back(), QStringLiteral("保存してませんが，新しい問題を作りますか ? "));
    EXPECT_FALSE(form->RadioGroupSize->isVisible()) << "the board is kept";

    boxes->confirmAnswers = {true};
    form->ComboLevel->setCurrentIndex(1);
    Click(form->ButtonGenerate);
    ASSERT_TRUE(form->RadioGroupSize->isVisible());
    Choose(form->RadioGroupSize, 1);
    EXPECT_EQ(Verdict(), QStringLiteral("作成中…"));
    // Read right after the choice: the old board stays in place until the new puzzle is ready.
    EXPECT_EQ(board().RowCount, 10) << "made off the window's thread";
    const QDeadlineTimer deadline(60000);
    // The new board has 17 rows and the old one 10, so the row count tells when it has arrived.
    while (board().RowCount != 17 && !deadline.hasExpired())
        QTest::qWait(5);
    ASSERT_EQ(board().RowCount, 17);
    EXPECT_EQ(board().ColCount, 17);
    EXPECT_EQ(board().AppMode, Mode::Edit);
    EXPECT_TRUE(form->State().UnsavedChanges);
    // Solved here directly, so the uniqueness does not rest on the form's own verdict, which is
    // checked next.
    EXPECT_EQ(Solve(board()).Outcome, Verdict::Unique);
    EXPECT_EQ(SettledVerdict(), QStringLiteral("唯一解　中級\n（一列に並ぶ場所）"));
    // What was made is what the window shows.
    for (int r = 1; r <= 17; ++r) {
        for (int c = 1; c <= 17; ++c) {
            const int number = board().Cell(r, c).Number;
            // Digits equal to the current number are drawn in red and the others in blue. Empty
            // cells pass without a look at their pixels.
            const TColor ink = number == board().CurrentNumber ? clRed : clBlue;
            EXPECT_TRUE(number == 0 || CellShows(r, c, ink)) << r << ", " << c;
        }
    }
}

}  // namespace
}  // namespace qv::test
