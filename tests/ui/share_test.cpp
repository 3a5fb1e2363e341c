/*
 * Tests the share commands: print, save as PDF, copy and paste, from the menu or with Ctrl+C and
 * Ctrl+V. Printed pages reach the scripted boxes as SVG, which is read back to compare texts and
 * colours; PDF files and the clipboard are checked by content. Paste goes the other way, from
 * clipboard text through the puzzle reader to the board, and must leave the board untouched when
 * the text is bad or the user refuses. One test uses the real preview dialog instead of the
 * script.
 */
#include "form_fixture.h"

#include "files/puzzle_writer.h"
#include "files/text_file.h"
#include "platform/svg_probe.h"
#include "ui/window_language.h"

#include <QClipboard>
#include <QApplication>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QTimer>

namespace qv::test {
namespace {

// The example with a play log: 1 at (1, 1) is taken, 1 at (2, 1) refused
// beside it, 1 at (1, 4) taken.
const std::string ExampleGame = ExamplePuzzle + "   3 20\r\n   1   1   1\r\n   2   1   1\r\n   1   4   1\r\n";
constexpr const char* PaperGrey = "#595959";

class ShareTest : public FormTest {
protected:
    void OpenGame()
    {
        // The underscore before the extension is not part of the puzzle's name: the page title and
        // the suggested PDF name below both say Example.
        WriteFile(Path("Example_.txt"), ExampleGame);
        ChooseMenu(1);
        boxes->fileAnswers.push_back(Path("Example_.txt"));
        Click(form->ButtonOpenAll);
    }

    void Key(int key) { QTest::keyClick(form->BoardImageHost, Qt::Key(key), Qt::ControlModifier); }

    static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }
};

TEST_F(ShareTest, PrintShowsTheGameWithTheNumbersEnteredSoFar)
{
    OpenGame();
    form->ActionPrint->trigger();
    ASSERT_EQ(log.prints.size(), 1u);
    EXPECT_EQ(log.prints.front().first, QStringLiteral("Example"));
    const SvgContent page = ReadSvg(QByteArray::fromStdString(log.prints.front().second));
    // The page must consist of vector shapes and text, with no bitmap in it.
    EXPECT_FALSE(page.Raster);
    // Givens 2, 4 and 1, the two 1s entered, and the name under the board.
    EXPECT_EQ(page.Texts, (std::multiset<std::string>{"1", "1", "1", "2", "4", "Example"}));
    // Black and one grey are the only fills allowed on paper.
    EXPECT_EQ(page.Fills, (std::set<std::string>{"#000000", PaperGrey}));
}

TEST_F(ShareTest, PdfGoesThroughTheSaveDialogAndIsSavedWhole)
{
    OpenGame();
    // The first answer cancels the dialog and the second names the file. Both calls are logged,
    // hence two save dialogs.
    boxes->fileAnswers = {std::nullopt, Path("Example.pdf")};
    form->ActionSavePdf->trigger();
    EXPECT_FALSE(QFile::exists(Path("Example.pdf"))) << "a cancelled dialog saves nothing";
    form->ActionSavePdf->trigger();
    ASSERT_EQ(log.saveDialogs.size(), 2u);
    EXPECT_EQ(log.saveDialogs.back().DefaultExt, QStringLiteral("pdf"));
    EXPECT_EQ(log.saveDialogs.back().FileName, QStringLiteral("Example.pdf"));
    const std::string pdf = ReadFile(Path("Example.pdf"));
    EXPECT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 16);
    // The end marker must be within the last 8 bytes. A file cut off while writing would still
    // pass the check of its first bytes.
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);

    WriteFile(Path("Kept.pdf"), "old");
    // With write permission gone the save must fail with a message and leave the old content in
    // place, not an empty or half-written file.
    QFile::setPermissions(Path("Kept.pdf"), QFileDevice::ReadOwner);
    boxes->fileAnswers = {Path("Kept.pdf")};
    form->ActionSavePdf->trigger();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors.front(), QStringLiteral("ファイル「%1」に保存できません。").arg(Path("Kept.pdf")));
    EXPECT_EQ(ReadFile(Path("Kept.pdf")), "old");
    log.errors.clear();
}

TEST_F(ShareTest, CopyPutsThePuzzleAsItsFileHoldsItWithoutTheGame)
{
    OpenGame();
    Clipboard().clear();
    Key(Qt::Key_C);
    EXPECT_EQ(Clipboard().text().toStdString(), ExamplePuzzle);
    // Cleared again, so that the check of the menu command cannot pass on the text the shortcut
    // left.
    Clipboard().clear();
    form->ActionCopy->trigger();
    EXPECT_EQ(Clipboard().text().toStdString(), ExamplePuzzle);
}

TEST_F(ShareTest, PasteOpensAGameAsTheOpenButtonDoesAfterTheSameQuestion)
{
    // Leaves a board with unsaved changes in Edit mode, which is what makes paste ask before it
    // replaces anything.
    ChangeComposedBoard();
    const std::string before = PuzzleText(board(), 0, false);
    Clipboard().setText(QString::fromStdString("\xEF\xBB\xBF" + ExampleGame));
    boxes->confirmAnswers = {false};
    Key(Qt::Key_V);
    EXPECT_EQ(log.confirmations.size(), 1u);
    EXPECT_EQ(PuzzleText(board(), 0, false), before) << "Cancel keeps the board";
    EXPECT_EQ(board().AppMode, Mode::Edit);

    boxes->confirmAnswers = {true};
    form->ActionPaste->trigger();
    EXPECT_EQ(PuzzleText(board(), 0, false), ExamplePuzzle);
    EXPECT_EQ(form->RadioGroupMenu->ItemIndex(), 1);
    // The log has three entries, and the 1 for (2, 1) is refused again during the replay, which
    // leaves 2.
    EXPECT_EQ(board().MoveCount, 2) << "the play log is replayed";
    // SaveGame is not enabled, as nothing has changed since the paste.
    EXPECT_EQ(EnabledButtons(), "New Open Start Continue OpenGame") << "as after a game is opened";
    EXPECT_EQ(form->State().PuzzleName, "Quorvantile");
    EXPECT_FALSE(form->State().UnsavedChanges);
}

TEST_F(ShareTest, TextThatIsNoPuzzleGetsTheReadersErrorAndChangesNothing)
{
    ChangeComposedBoard();
    const std::string before = PuzzleText(board(), 0, false);
    struct Case {
        std::string text;
        QString error;
    };
    for (const Case& c : {Case{"hello", QStringLiteral("パズルの 1 行目が読めません。")},
                          Case{"   3   4\r\n+---+---+\r\n|  F|   |\r\n", QStringLiteral("パズルの 3 行目が読めません。")},
                          Case{std::string(MaxPuzzleFileBytes + 1, ' '),
                               QStringLiteral("貼り付けた文字は 4194304 バイトを超えているので，パズルとして読みません。")}}) {
        log.errors.clear();
        Clipboard().setText(QString::fromStdString(c.text));
        Key(Qt::Key_V);
        ASSERT_EQ(log.errors.size(), 1u) << c.text.substr(0, 20);
        EXPECT_EQ(log.errors.front(), c.error);
        // The text is read before the question is asked, so the user is not asked to give up a
        // board for nothing.
        EXPECT_TRUE(log.confirmations.empty()) << "no question for a text that cannot be opened";
        EXPECT_EQ(PuzzleText(board(), 0, false), before);
        EXPECT_EQ(board().AppMode, Mode::Edit);
        EXPECT_TRUE(form->State().UnsavedChanges);
    }
    log.errors.clear();
}

TEST_F(ShareTest, PasteWaitsWhileTheClockRuns)
{
    OpenGame();
    Click(form->ButtonStart);
    // Makes sure the clock is running; without it the unchanged board below would prove nothing
    // about the rule.
    ASSERT_TRUE(form->Timer->isActive());
    const std::string before = PuzzleText(board(), 0, false);
    Clipboard().setText(QStringLiteral("   1   2\r\n+---+\r\n|   |\r\n+---+\r\n"));
    Key(Qt::Key_V);
    EXPECT_EQ(PuzzleText(board(), 0, false), before);
    EXPECT_TRUE(log.confirmations.empty());
}

// The real preview, closed as soon as it has drawn a page: a failure of
// the drawing comes out of Print once the dialog is closed.
TEST_F(ShareTest, PreviewDrawsThePageAndPassesAFailureOn)
{
    int drawn = 0;
    QTimer closer;
    // Print does not return while the dialog is open, so the dialog has to be closed from a timer
    // that runs in its event loop. Waiting for drawn to pass 0 keeps it open until a page has been
    // drawn.
    QObject::connect(&closer, &QTimer::timeout, [&drawn] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()); preview && drawn > 0)
            preview->reject();
    });
    closer.start(10);
    QtBoxes qt(form.get());
    // Rejecting the preview makes Print return false.
    EXPECT_FALSE(qt.Print(QStringLiteral("Example"), [&drawn](VectorCanvas& canvas) {
        ++drawn;
        canvas.Line({10, 10}, {100, 10}, 2, clBlack);
    }));
    EXPECT_GT(drawn, 0);
    // Back to 0, or the timer, which is still running, could close the second preview before its
    // drawing has run and thrown.
    drawn = 0;
    EXPECT_THROW(qt.Print(QStringLiteral("Example"),
                          [&drawn](VectorCanvas&) {
                              ++drawn;
                              throw std::runtime_error("out of paper");
                          }),
                 std::runtime_error);
}

class EnglishShareTest : public ShareTest {
protected:
    // Constructed with the fixture object, so the language is set before SetUp runs.
    WindowLanguage language{QLocale(QLocale::English)};
};

TEST_F(EnglishShareTest, MenuAndMessagesSpeakEnglish)
{
    EXPECT_EQ(form->ButtonShare->text(), QStringLiteral("Share"));
    const QStringList items{form->ActionPrint->text(), form->ActionSavePdf->text(), form->ActionCopy->text(),
                            form->ActionPaste->text()};
    // In a menu Qt shows the part after the tab as the shortcut.
    EXPECT_EQ(items, (QStringList{"Print", "Save as PDF", "Copy the puzzle\tCtrl+C", "Paste a puzzle\tCtrl+V"}));
    Clipboard().setText(QString(qsizetype(MaxPuzzleFileBytes + 1), ' '));
    Key(Qt::Key_V);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors.front(), "The pasted text is larger than 4194304 bytes, so it is not read as a puzzle.");
    log.errors.clear();
}

}  // namespace
}  // namespace qv::test
