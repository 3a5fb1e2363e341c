/*
 * Tests opening a file that comes from outside the form's own dialogs, either through
 * OpenFromOutside or as a drop on the board. SetUp writes a puzzle and a saved game of it, and
 * DropOnBoard feeds drag and drop events in at the window system level, so they take Qt's usual
 * route to the form. Both ways must end in the state that ExpectTheGameOpenForSolving describes.
 * The other tests cover what must leave the board alone: a declined question, an unreadable file
 * and a drag the window refuses.
 */
#include "form_fixture.h"

#include <QMimeData>
#include <QUrl>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

namespace qv::test {
namespace {

// 2 moves and 125 seconds, which the panel shows as 2 minutes 5 seconds; then one line a move with
// row, column and number.
const std::string SavedGame = ExamplePuzzle + "   2 125\r\n   1   1   1\r\n   3   4   1\r\n";

// Files that reach the window from the command line or from a drag.
class OutsideFilesTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        WriteFile(Path("Quorvantile7.txt"), ExamplePuzzle);
        WriteFile(Path("Quorvantile7_.txt"), SavedGame);
    }

    static QList<QUrl> Files(std::initializer_list<QString> paths)
    {
        QList<QUrl> urls;
        std::transform(paths.begin(), paths.end(), std::back_inserter(urls), QUrl::fromLocalFile);
        return urls;
    }

    // A drag over the board and a drop there, as the window system delivers
    // them; true when the window takes the drop.
    bool DropOnBoard(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QWindow* window = form->windowHandle();
        // The events go to the top-level window, so the centre of the board is given in the form's
        // coordinates.
        const QPoint at = form->BoardImageHost->mapTo(form.get(), form->BoardImageHost->rect().center());
        // The drop is sent only after the window accepted the drag, as a real drag and drop would
        // go; a refused drag therefore makes the result false without a drop.
        const bool entered = QWindowSystemInterface::handleDrag(window, &data, at, Qt::CopyAction, Qt::LeftButton, {})
                                 .isAccepted();
        const bool dropped = entered && QWindowSystemInterface::handleDrop(window, &data, at, Qt::CopyAction,
                                                                           Qt::LeftButton, {}).isAccepted();
        // Null data tells Qt that the drag has left the window, so a refused drag does not linger
        // into the next one.
        if (!entered)
            QWindowSystemInterface::handleDrag(window, nullptr, at, Qt::CopyAction, Qt::NoButton, {});
        // Lets work that the drop put in the event queue run before the caller checks the form.
        QCoreApplication::processEvents();
        return dropped;
    }

    void ExpectTheGameOpenForSolving()
    {
        EXPECT_EQ(form->RadioGroupMenu->ItemIndex(), 1);
        EXPECT_TRUE(form->PanelPuzzle->isVisible());
        EXPECT_FALSE(form->PanelMondai->isVisible());
        EXPECT_EQ(board().AppMode, Mode::Idle);
        // Continue is enabled because the file holds a game already begun; a bare puzzle leaves it
        // out, as the test for unsaved changes shows.
        EXPECT_EQ(EnabledButtons(), "New Open Start Continue OpenGame");
        EXPECT_EQ(board().MoveCount, 2);
        EXPECT_EQ(board().Cell(3, 4).Number, 1);
        EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("   2分 5秒"));
        EXPECT_EQ(form->State().PuzzleName, "Quorvantile7");
        EXPECT_TRUE(QFile::exists(Path("RecQuorvantile.txt")));
        EXPECT_FALSE(form->State().UnsavedChanges);
    }
};

TEST_F(OutsideFilesTest, FileNamedAtStartOpensAsTheGameOpenButtonOpensIt)
{
    // As the program's start does: once the window is up, after the sample.
    QMetaObject::invokeMethod(form.get(), [this] { form->OpenFromOutside(QStringLiteral("Quorvantile7_.txt")); },
                              Qt::QueuedConnection);
    // The queued call runs only here, when the event loop gets its turn.
    QCoreApplication::processEvents();
    ExpectTheGameOpenForSolving();
    EXPECT_TRUE(log.confirmations.empty());
    EXPECT_TRUE(log.openDialogs.empty());
}

TEST_F(OutsideFilesTest, DroppedFileOpensAsTheGameOpenButtonOpensIt)
{
    // Starts from the other menu choice, so the drop itself has to switch the form to solving.
    ChooseMenu(0);
    EXPECT_TRUE(DropOnBoard(Files({Path("Quorvantile7_.txt")})));
    ExpectTheGameOpenForSolving();
}

TEST_F(OutsideFilesTest, UnsavedChangesAreAskedForAndCancelKeepsEverything)
{
    ChangeComposedBoard();
    boxes->confirmAnswers = {false};
    // The window takes the drop even though the answer is no: the question decides whether the
    // file is opened, not whether the drop is accepted.
    EXPECT_TRUE(DropOnBoard(Files({Path("Quorvantile7.txt")})));
    EXPECT_EQ(log.confirmations, std::vector<QString>{QStringLiteral("保存してませんが，新しい問題を開きますか ? ")});
    EXPECT_EQ(form->RadioGroupMenu->ItemIndex(), 0);
    EXPECT_EQ(board().AppMode, Mode::Edit);
    EXPECT_EQ(board().RowCount, 17);
    EXPECT_TRUE(form->State().UnsavedChanges);

    // The same request with a yes replaces the 17 rows by the puzzle's 3 and clears the unsaved
    // mark.
    boxes->confirmAnswers = {true};
    form->OpenFromOutside(Path("Quorvantile7.txt"));
    EXPECT_EQ(board().RowCount, 3);
    EXPECT_EQ(EnabledButtons(), "New Open Start OpenGame");
    EXPECT_EQ(board().AppMode, Mode::Idle);
    EXPECT_FALSE(form->State().UnsavedChanges);
}

TEST_F(OutsideFilesTest, UnreadableFileShowsAnErrorAndKeepsTheBoard)
{
    // The header promises 3 rows of 4 columns, but only one wall line follows, and that one is too
    // short.
    WriteFile(Path("Bad.txt"), "   3   4\r\n+---+\r\n");
    QDir(dir.path()).mkdir(QStringLiteral("Folder.txt"));
    for (const char* name : {"Bad.txt", "Missing.txt", "Folder.txt"}) {
        form->OpenFromOutside(Path(name));
        EXPECT_EQ(log.errors.size(), 1u) << name;
        EXPECT_EQ(board().RowCount, 17) << name;
        // Cleared so that the next name is again expected to bring exactly one error.
        log.errors.clear();
    }
    EXPECT_TRUE(form->isVisible());
}

TEST_F(OutsideFilesTest, DragsTheWindowDoesNotTake)
{
    const struct {
        const char* what;
        QList<QUrl> urls;
    } cases[] = {
        {"two files", Files({Path("Quorvantile7.txt"), Path("Quorvantile7_.txt")})},
        {"a web address", {QUrl(QStringLiteral("https://example.org/Quorvantile7.txt"))}},
        {"no file", {}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DropOnBoard(c.urls)) << c.what;

    ChooseMenu(1);
    Click(form->ButtonStart);   // the running clock turns the game-open button off
    EXPECT_FALSE(DropOnBoard(Files({Path("Quorvantile7.txt")})));
    EXPECT_EQ(board().RowCount, 17);
    EXPECT_EQ(board().AppMode, Mode::Play);
}

}  // namespace
}  // namespace qv::test
