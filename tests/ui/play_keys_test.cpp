/*
 * Tests what typed keys do to the cell under the pointer while a game is being solved. Most tests
 * use Type, which moves the pointer to a cell and then sends the key to the form, and then read
 * the board, the marks or the status line. Keys must follow the pointer events the board has seen,
 * a repeated key must change nothing, and a refused number must name the rules it breaks.
 */
#include "play_fixture.h"

#include "ui/window_language.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>

namespace qv::test {
namespace {

TEST_F(FormTest, DeleteOrBackspaceAfterAOneEmptiesTheCellInALargeRoom)
{
    OpenNewBoardForSolving("Big.txt");
    Click(form->ButtonStart);
    QTest::mouseMove(form->BoardImageHost, CellPixel(5, 5));
    for (const Qt::Key erase : {Qt::Key_Delete, Qt::Key_Backspace}) {
        QTest::keyClick(form.get(), Qt::Key_1);
        QTest::keyClick(form.get(), Qt::Key_2);
        ASSERT_EQ(board().Cell(5, 5).Number, 12);
        // This 1 is still waiting for a second digit when the erase key comes; read as the digit
        // 0, that key would make 10.
        QTest::keyClick(form.get(), Qt::Key_1);
        QTest::keyClick(form.get(), erase);
        EXPECT_EQ(board().Cell(5, 5).Number, 0) << "not 10";
        // Waits past the time after which a lone 1 would go in. Running out of time is the
        // expected result, so each pass takes the full wait.
        EXPECT_FALSE(QTest::qWaitFor([this] { return board().Cell(5, 5).Number != 0; }, NumberKeys::WaitMilliseconds + 300))
            << "the 1 does not come later either";
    }
}

// A key waiting in the queue was pressed where the pointer was then, which
// only the events before it tell; the cursor may be elsewhere by the time
// the key is handled.
TEST_F(PlayTest, AKeyActsWhereThePointerWasWhenItWasPressed)
{
    Point(1, 1);
    // The leave event is the last the board hears of the pointer; moving the cursor to (2, 1)
    // afterwards must not count for the key that follows.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form->BoardImageHost, &leave);
    QCursor::setPos(form->BoardImageHost->mapToGlobal(CellPixel(2, 1)));
    Key(Qt::Key_3);
    EXPECT_EQ(board().MoveCount, 0) << "typed off the board";
    Type(2, 1, Qt::Key_3);
    EXPECT_EQ(board().Cell(2, 1).Number, 3);
}

TEST_F(PlayTest, ADigitTypedAgainOrHeldLeavesTheCellAsItIs)
{
    Type(1, 1, Qt::Key_1);
    Type(1, 1, Qt::Key_1);
    EXPECT_EQ(board().Cell(1, 1).Number, 1) << "a digit puts its number, it does not take it back";
    EXPECT_EQ(board().MoveCount, 1);

    Type(1, 4, Qt::Key_2, Qt::ShiftModifier);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The last argument marks the event as an auto-repeat. If each repeat switched the mark,
        // one press and three repeats would make four changes and leave the cell empty.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_2, Qt::ShiftModifier, QStringLiteral("@"), true);
        QApplication::sendEvent(form.get(), &held);
    }
    EXPECT_EQ(form->Marks().At(1, 4), NumberSet::Of(2)) << "a held key is one press";
}

TEST_F(PlayTest, ARefusalNamesEveryRuleTheNumberBreaks)
{
    struct Case {
        int row, col;
        Qt::Key key;
        QString status;
    };
    // Given 2 at (1, 2), 4 at (2, 3) and 1 at (3, 1); rooms "aabb", "accb", "dcce".
    Type(1, 1, Qt::Key_3);
    // The two 3s share no row, column or room, so both are accepted, and together they surround
    // (2, 1) for the last case.
    Type(2, 2, Qt::Key_3);
    // For example, a 2 at (1, 4) has only one cell between it and the given 2 at (1, 2), and needs
    // two. A 3 at (2, 1) meets the 3 at (1, 1) in its room and column and the 3 at (2, 2) in its
    // row.
    const std::vector<Case> cases{
        {2, 1, Qt::Key_1, QStringLiteral("同じ列の１が近すぎます．間に１マス以上必要です．")},
        {1, 4, Qt::Key_2, QStringLiteral("同じ行の２が近すぎます．間に２マス以上必要です．")},
        {3, 3, Qt::Key_4, QStringLiteral("この部屋にはもう４があります．同じ列の４が近すぎます．間に４マス以上必要です．")},
        {2, 1, Qt::Key_3,
         QStringLiteral("この部屋にはもう３があります．同じ行と列の３が近すぎます．間に３マス以上必要です．")},
    };
    for (const Case& c : cases) {
        Type(c.row, c.col, c.key);
        EXPECT_EQ(form->LabelStatus->text(), c.status);
    }
    // After the last case the two 3s in the way are drawn in the refusal colour.
    EXPECT_TRUE(CellShows(1, 1, RefusalInk));
    EXPECT_TRUE(CellShows(2, 2, RefusalInk));
    // Only the two accepted 3s count as moves.
    EXPECT_EQ(board().MoveCount, 2);
}

class EnglishPlayTest : public PlayTest {
protected:
    // As a member it is constructed before SetUp runs, so the puzzle is opened and played with the
    // window in English.
    WindowLanguage language{QLocale(QLocale::English)};
};

TEST_F(EnglishPlayTest, ARefusalForSeveralRulesReadsAsSentences)
{
    Type(1, 1, Qt::Key_3);
    Type(2, 2, Qt::Key_3);
    Type(2, 1, Qt::Key_3);
    EXPECT_EQ(form->LabelStatus->text(),
              QStringLiteral("This room already has a 3. The 3s in the same row and column are too close: 3 cells "
                             "must lie between."));
}

}  // namespace
}  // namespace qv::test
