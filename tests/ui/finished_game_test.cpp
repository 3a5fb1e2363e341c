#include "play_fixture.h"

#include "files/game_in_progress.h"

#include <QFile>
#include <QLabel>

#include <filesystem>

namespace qv::test {
namespace {

class FinishedGameTest : public PlayTest {
protected:
    void Solve()
    {
        TypeSolution();
        ASSERT_EQ(log.informations, std::vector<QString>{CongratulationText});
    }
};

TEST_F(FinishedGameTest, ASolvedGameIsNoGameInProgress)
{
    Solve();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !GameKept(); }, 3000));
    QTest::qWait(300);
    EXPECT_FALSE(GameKept());
}

TEST_F(FinishedGameTest, ASolvedGameReadBackGoesNoFurther)
{
    Click(form->ButtonPause);
    OpenForSolving("Quorvantile7_Kotae.txt", SavedGame(Solution, 42));
    EXPECT_EQ(log.informations, std::vector<QString>{CongratulationText});
    EXPECT_FALSE(form->ButtonContinue->isEnabled());
    EXPECT_TRUE(form->ButtonStart->isEnabled());
}

// Behind the congratulation the player sees the file's board fitted and
// drawn with every move; once it is closed, the buttons of a game read and
// the file's time.
TEST_F(FinishedGameTest, AnAnswerFileIsShownWholeBeforeItIsCongratulated)
{
    Click(form->ButtonPause);
    bool drawn = false;
    boxes->whileInform = [&] {
        // Each in the ink of the number chosen when it was placed.
        drawn = std::ranges::all_of(Solution, [&](const auto& move) {
            return CellShows(std::get<0>(move), std::get<1>(move), clRed) ||
                   CellShows(std::get<0>(move), std::get<1>(move), clBlue);
        });
    };
    OpenForSolving("Quorvantile7_Kotae.txt", SavedGame(Solution, 42));
    ASSERT_EQ(log.informations, std::vector<QString>{CongratulationText});
    EXPECT_TRUE(drawn);
    EXPECT_EQ(EnabledButtons(), "New Open Start OpenGame");
    EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("   0分42秒"));
}

TEST_F(FinishedGameTest, AResumedGameThatIsSolvedGoesNoFurther)
{
    Solve();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !GameKept(); }, 3000));
    // As an earlier version could leave it, written once the window has gone:
    // until then its saver may still be busy with the moves and the finish.
    // The folder is there only if a save came before the finish.
    const std::string kept = CurrentGameText(board(), form->State(), {});
    const std::filesystem::path path = form->GameInProgressPath();
    form.reset();
    std::filesystem::create_directories(path.parent_path());
    WriteFile(QString::fromStdString(path.native()), kept);

    Reopen({true});
    EXPECT_TRUE(board().IsSolved());
    EXPECT_FALSE(form->ButtonContinue->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !GameKept(); }, 3000));
}

// The game went on after it was solved, as earlier versions let it; taking
// its last move back solves the board with the clock running.
TEST_F(FinishedGameTest, AnUndoThatSolvesTheBoardFinishesTheGame)
{
    Moves moves = Solution;
    moves.emplace_back(3, 4, 0);
    Click(form->ButtonPause);
    OpenForSolving("Quorvantile7_.txt", SavedGame(moves, 42));
    ASSERT_FALSE(board().IsSolved());
    Click(form->ButtonContinue);
    Click(form->ButtonUndo);
    EXPECT_EQ(log.informations, std::vector<QString>{CongratulationText});
    EXPECT_FALSE(form->Timer->isActive());
    EXPECT_EQ(EnabledButtons(), "New Open Start SaveGame OpenGame");
    EXPECT_TRUE(QFile::exists(Path("Quorvantile7_Kotae.txt"))) << "a first time is a best time";
}

TEST_F(FormTest, APuzzleOfGivensAloneIsFinishedAtTheFirstMove)
{
    OpenForSolving("Given.txt", "   1   2\r\n+---+\r\n|1 2|\r\n+---+\r\n");
    Click(form->ButtonStart);
    ClickBoard(Qt::LeftButton, CellPixel(1, 1));
    EXPECT_EQ(log.informations, std::vector<QString>{CongratulationText});
    EXPECT_FALSE(form->Timer->isActive());
}

TEST_F(FormTest, UndoDoesNotTakeBackTheWaitingOneThatSolvedTheBoard)
{
    // One row, one room of ten cells, the first two of them free.
    OpenForSolving("Row.txt", "   1  10\r\n+-------------------+\r\n|    3 4 5 6 7 8 9 A|\r\n+-------------------+\r\n");
    Click(form->ButtonStart);
    QTest::mouseMove(form->BoardImageHost, CellPixel(1, 2));
    QTest::keyClick(form.get(), Qt::Key_2);
    QTest::mouseMove(form->BoardImageHost, CellPixel(1, 1));
    QTest::keyClick(form.get(), Qt::Key_1);   // waits for a second digit
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board().Cell(1, 1).Number, 1);
    EXPECT_EQ(log.informations, std::vector<QString>{CongratulationText});
}

}  // namespace
}  // namespace qv::test
