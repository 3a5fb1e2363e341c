/*
 * Checks when the hint and check buttons can be pressed, and what the status label says when an
 * awaited answer is dropped. One test walks the buttons through start, pause and continue. The
 * other cuts requests short by pausing, by typing a number and by switching to editing, and
 * expects a message of its own for each.
 */
#include "play_fixture.h"

#include <QLabel>

namespace qv::test {
namespace {

TEST_F(FormTest, CheckAndHintWorkOnlyWhileTheClockRuns)
{
    OpenForSolving("Quorvantile7.txt", ExamplePuzzle);
    struct Step {
        const char* what;
        QAbstractButton* button;
        bool enabled;
    };
    for (const Step& step : {Step{"before start", nullptr, false}, Step{"after start", form->ButtonStart, true},
                             Step{"paused", form->ButtonPause, false}, Step{"continued", form->ButtonContinue, true}}) {
        if (step.button != nullptr)
            Click(step.button);
        EXPECT_EQ(form->ButtonHint->isEnabled(), step.enabled) << step.what;
        EXPECT_EQ(form->ButtonCheck->isEnabled(), step.enabled) << step.what;
    }
}

TEST_F(AssistTest, AnAnswerThatCannotComeIsToldSo)
{
    Click(form->ButtonHint);
    Click(form->ButtonPause);
    EXPECT_EQ(form->LabelStatus->text(), QStringLiteral("中断したので，答えを出すのをやめました．"));
    // Time for a late answer to come in: the second comparison shows that it does not replace the
    // message.
    QTest::qWait(200);
    EXPECT_EQ(form->LabelStatus->text(), QStringLiteral("中断したので，答えを出すのをやめました．"));
    Click(form->ButtonContinue);
    Click(form->ButtonHint);
    EXPECT_EQ(Status(QStringLiteral("ヒント：")), QStringLiteral("ヒント：１行１列は１です．この部屋で１が入るのはここだけです．"));

    Point(1, 1);
    Click(form->ButtonCheck);
    Key(Qt::Key_1);
    EXPECT_EQ(form->LabelStatus->text(), QStringLiteral("盤が変わったので，答えを出すのをやめました．もう一度押してください．"));

    Click(form->ButtonCheck);
    ChooseMenu(0);   // editing, with the clock left running
    // The messages have to be read after the request has ended.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->AssistAwaited(); }, 10000)) << "the answer came";
    EXPECT_EQ(form->LabelStatus->text(), QStringLiteral("解いている途中ではないので，答えを出すのをやめました．"));
}

}  // namespace
}  // namespace qv::test
