/*
 * Plays whole games through the window on files that are broken, hostile or no regular file, and
 * checks what is left on disk and on the board. The tests write their files into the fixture's own
 * directory, queue the path as the file box's answer and click the open button. An expected error
 * box has to be cleared from the log, since the fixture's teardown fails on one that is left.
 */
#include "form_fixture.h"

#include "files/best_time_records.h"
#include "files/pencil_marks_file.h"
#include "files/text_file.h"

#include <QLabel>

#include <sys/stat.h>

namespace qv::test {
namespace {

class FileSafetyTest : public FormTest {
protected:
    void OpenGame(const QString& path)
    {
        boxes->fileAnswers.push_back(path);
        Click(form->ButtonOpenAll);
    }

    void ChooseAndPlace(int row, int col, int k)
    {
        // The right click brings up the number group for this cell, and choosing an item then
        // places the number. A failed ASSERT here leaves only this helper, not the test that
        // called it.
        ClickBoard(Qt::RightButton, CellPixel(row, col));
        ASSERT_TRUE(form->RadioGroupKazu->isVisible()) << row << "," << col;
        Choose(form->RadioGroupKazu, k);
    }
};

TEST_F(FileSafetyTest, AFailedOpenDuringAGameLeavesTheOtherRecordsAlone)
{
    const std::string alpha = RecordLine("Alpha", 100, "2026/01/01");
    const std::string gamma = RecordLine("Gamma", 300, "2026/01/02");
    WriteFile(Path("RecQuorvantile.txt"), alpha + "\r\n" + gamma + "\r\n");
    WriteFile(Path("Beta.txt"), ExamplePuzzle);
    // The first line promises 3 rows of 4 columns, but the text ends after one border line, so
    // reading it fails part of the way.
    WriteFile(Path("Bad.txt"), "   3   4\r\n+---+\r\n");
    ChooseMenu(1);
    OpenGame(Path("Beta.txt"));
    Click(form->ButtonStart);
    ClickBoard(Qt::RightButton, CellPixel(3, 1));   // the given 1 chooses 1
    ClickBoard(Qt::LeftButton, CellPixel(1, 4));
    Click(form->ButtonPause);

    // Answers the question asked before a game under way is given up, so that the open goes on to
    // the bad file.
    boxes->confirmAnswers = {true};
    OpenGame(Path("Bad.txt"));
    ASSERT_EQ(log.errors.size(), 1u);
    log.errors.clear();
    Click(form->ButtonContinue);
    // Three givens, the 1 placed before the pause and these eight moves fill the 12 cells.
    for (const auto& [row, col, k] :
         {std::array{1, 1, 1}, {2, 1, 3}, {1, 3, 3}, {2, 4, 2}, {2, 2, 1}, {3, 2, 3}, {3, 3, 2}, {3, 4, 1}})
        ChooseAndPlace(row, col, k);
    ASSERT_TRUE(board().IsSolved());
    // Beta stands between the others by name, not by time: its 0 is less than Alpha's 100. The
    // time is 0 because the test never moves the clock.
    EXPECT_EQ(ReadFile(Path("RecQuorvantile.txt")),
              alpha + "\r\n" + RecordLine("Beta", 0, "2026/12/16") + "\r\n" + gamma + "\r\n");
}

// Opening loads the records (and makes their file) once the file's lines
// are in, before they are read, so a text that is no puzzle does too.
TEST_F(FileSafetyTest, ATextThatDoesNotReadStillLoadsTheRecords)
{
    WriteFile(Path("Bad.txt"), "   3   4\r\n+---+\r\n");
    ChooseMenu(1);
    OpenGame(Path("Bad.txt"));
    ASSERT_EQ(log.errors.size(), 1u);
    log.errors.clear();
    EXPECT_EQ(ReadFile(Path("RecQuorvantile.txt")), "MemoRecord\r\n");
}

// Opening a fifo to read normally waits for a writer, and none comes here, so a plain open would
// hang the window.
TEST_F(FileSafetyTest, OpeningAFifoFailsAtOnceAndKeepsTheBoard)
{
    ASSERT_EQ(::mkfifo(Path("fifo").toStdString().c_str(), 0644), 0);
    ChooseMenu(1);
    OpenGame(Path("fifo"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors.front(), QStringLiteral("ファイル「%1」を開けません。").arg(Path("fifo")));
    EXPECT_EQ(board().RowCount, 17);
    log.errors.clear();
}

// A marks file is anyone's to write: what its lines hold never reaches the
// window raw, and the window says what went wrong in its own words.
TEST_F(FileSafetyTest, ABadMarksFileIsReportedInTheWindowsWords)
{
    const std::string game = ExamplePuzzle + "   1 5\r\n   1   1   1\r\n";
    WriteFile(Path("Quorvantile7_.txt"), game);
    const std::string binary(200000, '\x9B');
    // The explicit length 12 keeps the NUL and what follows it; without it the string would end at
    // "1 1 1".
    for (const std::string& line : {std::string("1 1 \x1b[2J\x1b]0;title\x07"), std::string("1 1 1\0 2 2 2", 12), binary}) {
        WriteFile(Path("Quorvantile7_.txt.marks"),
                  "Quorvantile pencil marks 1\r\ngame " + GameFingerprint(game) + "\r\n" + line + "\r\n");
        ChooseMenu(1);
        OpenGame(Path("Quorvantile7_.txt"));
        EXPECT_EQ(board().Cell(1, 1).Number, 1) << "the game is read all the same";
        EXPECT_EQ(form->LabelStatus->text(), QStringLiteral("メモを読めませんでした：メモのファイルの 3 行目が読めません。"));
    }
}

}  // namespace
}  // namespace qv::test
