/*
 * Drives the form's game clock past both ends of its range by moving the fixture's now and calling
 * TimerTimer by hand, then follows the capped time into the kept game, the saved file and the
 * records.
 */
#include "play_fixture.h"

#include <QFile>

#include <cstdint>
#include <limits>

namespace qv::test {
namespace {

// The most seconds a game file holds.
constexpr std::int32_t LargestTime = std::numeric_limits<std::int32_t>::max();

TEST_F(PlayTest, TheClockStopsAtTheLargestTimeAGameFileHolds)
{
    Click(form->ButtonPause);
    // The game starts one second short of the limit, so the first step of 2 seconds would already
    // reach 2147483648, one more than the type holds.
    OpenForSolving("Quorvantile7_.txt", SavedGame({}, LargestTime - 1));
    Click(form->ButtonContinue);
    for (const double seconds : {2.0, 3600.0, 1e12}) {
        now += seconds * Second;
        form->TimerTimer();
        EXPECT_EQ(form->State().ElapsedSeconds, LargestTime) << seconds;
        // 2147483647 is 35791394 * 60 + 7.
        EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("35791394分 7秒")) << seconds;
    }
    Type(1, 1, Qt::Key_1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return GameKept(); }, 3000));
    // The line holds the move count, here 1, padded to four places, then the seconds.
    EXPECT_NE(ReadFile(QString::fromStdString(form->GameInProgressPath())).find("   1 2147483647\r\n"), std::string::npos);
    Click(form->ButtonPause);
    boxes->fileAnswers.push_back(Path("Quorvantile7_.txt"));
    Click(form->ButtonSaveAll);
    EXPECT_NE(ReadFile(Path("Quorvantile7_.txt")).find("   1 2147483647\r\n"), std::string::npos);

    // Slower than no record at all: nothing is kept.
    Click(form->ButtonContinue);
    TypeSolution();
    EXPECT_EQ(log.informations, std::vector<QString>{CongratulationText});
    EXPECT_EQ(ReadFile(Path("RecQuorvantile.txt")).find("Quorvantile7"), std::string::npos);
    EXPECT_FALSE(QFile::exists(Path("Quorvantile7_Kotae.txt")));
}

TEST_F(PlayTest, AClockSetBackShowsNoTimeBelowZero)
{
    // SetUp has already started the clock, so the plain difference would now be -5.
    now -= 5 * Second;
    form->TimerTimer();
    EXPECT_EQ(form->State().ElapsedSeconds, 0);
    EXPECT_EQ(form->PanelTime->Caption(), QStringLiteral("   0分 0秒"));
}

}  // namespace
}  // namespace qv::test
