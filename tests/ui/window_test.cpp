#include "scripted_boxes.h"
#include "ui/form_main.h"

#include <QTest>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

class WindowTest : public ::testing::Test {
protected:
    ScriptedBoxes::Log log;
    ScriptedBoxes* boxes = nullptr;
    std::unique_ptr<TFormMain> form;

    void SetUp() override
    {
        auto scripted = std::make_unique<ScriptedBoxes>(log);
        boxes = scripted.get();
        form = std::make_unique<TFormMain>(std::move(scripted));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    std::uint16_t EnabledMask() const
    {
        std::uint16_t mask = 0;
        for (std::size_t i = 0; i < form->ButtonTable.size(); ++i)
            mask |= std::uint16_t(form->ButtonTable[i]->isEnabled() << i);
        return mask;
    }

    void ChooseMenu(int item)
    {
        form->RadioGroupMenu->SetItemIndex(item);
        form->RadioGroupMenuClick();
    }
};

TEST_F(WindowTest, StartsMaximisedWithNoMenuChoiceAndBothGroupsHidden)
{
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form->RadioGroupMenu->ItemIndex(), -1);
    EXPECT_FALSE(form->PanelMondai->isVisible());
    EXPECT_FALSE(form->PanelPuzzle->isVisible());
    EXPECT_FALSE(form->RadioGroupSize->isVisible());
    EXPECT_TRUE(form->PanelSetsumei->isVisible());
    EXPECT_TRUE(form->ButtonClose->isVisible());
    EXPECT_EQ(form->MemoSetsumei->document()->blockCount(), 33);
}

TEST_F(WindowTest, ButtonsTakeNoFocus)
{
    for (TButton* button : form->ButtonTable)
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->text().toStdString();
    EXPECT_EQ(form->ButtonClose->focusPolicy(), Qt::NoFocus);
}

TEST_F(WindowTest, MenuShowsExactlyTheChosenGroupWithItsButtons)
{
    struct Case {
        int item;
        bool mondai, puzzle;
        std::uint16_t mask;
    };
    for (const Case& c : {Case{0, true, false, 7}, Case{1, false, true, 392}, Case{0, true, false, 7}}) {
        ChooseMenu(c.item);
        EXPECT_EQ(form->PanelMondai->isVisible(), c.mondai) << c.item;
        EXPECT_EQ(form->PanelPuzzle->isVisible(), c.puzzle) << c.item;
        EXPECT_EQ(EnabledMask(), c.mask) << c.item;
    }
}

TEST_F(WindowTest, ButtonMaskAlwaysDisablesUndo)
{
    form->ButtonUndo->setEnabled(true);
    form->ButtonMask(459);
    EXPECT_EQ(EnabledMask(), 459);
    EXPECT_FALSE(form->ButtonUndo->isEnabled());
}

TEST_F(WindowTest, HelpShowsWhilePressedAndLeftButtonKeepsTheMouse)
{
    TPanel* panel = form->PanelSetsumei;
    QTest::mousePress(panel, Qt::LeftButton);
    EXPECT_TRUE(form->MemoSetsumei->isVisible());
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(-300, -300));
    EXPECT_FALSE(form->MemoSetsumei->isVisible());

    QTest::mousePress(panel, Qt::RightButton);
    EXPECT_TRUE(form->MemoSetsumei->isVisible());
    QTest::mouseRelease(panel, Qt::RightButton, {}, QPoint(-300, -300));
    EXPECT_TRUE(form->MemoSetsumei->isVisible());
    QTest::mouseRelease(panel, Qt::RightButton);
    EXPECT_FALSE(form->MemoSetsumei->isVisible());
}

}  // namespace
}  // namespace qv::test
