#pragma once

#include "scripted_boxes.h"
#include "ui/board_image_widget.h"
#include "ui/form_main.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qv::test {

// A clock the test moves by hand; times are days, like the real one.
class FakeClock : public Clock {
public:
    explicit FakeClock(double& now) : now_(now) {}
    double Now() const override { return now_; }
    std::string TodayShortDate() const override { return "2026/12/16"; }

private:
    double& now_;
};

inline constexpr double Second = 1.0 / (24 * 3600);

// The 3 x 4 example puzzle as its file holds it.
inline const std::string ExamplePuzzle =
    "   3   4\r\n+---+---+\r\n|  2|   |\r\n| +-+-+ |\r\n| |  4| |\r\n+-+   +-+\r\n|1|   | |\r\n+-+---+-+\r\n";
inline const QString CongratulationText = QStringLiteral("　　お　め　で　と　う　　");

// The whole window, shown offscreen, in a working directory of its own, with
// scripted boxes and a hand-moved clock.
class FormTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString oldDir = QDir::currentPath();
    ScriptedBoxes::Log log;
    ScriptedBoxes* boxes = nullptr;
    double now = 46000.0;
    std::unique_ptr<TFormMain> form;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir::setCurrent(dir.path());
        // The game in progress goes to a data folder of the test's own.
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        auto scripted = std::make_unique<ScriptedBoxes>(log);
        boxes = scripted.get();
        form = std::make_unique<TFormMain>(std::move(scripted), std::make_unique<FakeClock>(now));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(form->BoardImage) << "the first resize creates the board surface";
    }

    void TearDown() override
    {
        form.reset();
        QDir::setCurrent(oldDir);
        qunsetenv("XDG_DATA_HOME");
        EXPECT_TRUE(log.errors.empty()) << "unexpected error box: " << (log.errors.empty() ? "" : log.errors.front().toStdString());
    }

    Board& board() { return form->Model(); }

    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // The command buttons that take a click, named in the order they stand
    // in the two groups: "New Open Save" for the editing group, "Start
    // Continue Undo Pause SaveGame OpenGame" for the solving one.
    std::string EnabledButtons() const
    {
        const std::pair<const TButton*, const char*> named[] = {
            {form->ButtonNew, "New"},     {form->ButtonOpen, "Open"},         {form->ButtonSave, "Save"},
            {form->ButtonStart, "Start"}, {form->ButtonContinue, "Continue"}, {form->ButtonUndo, "Undo"},
            {form->ButtonPause, "Pause"}, {form->ButtonSaveAll, "SaveGame"},  {form->ButtonOpenAll, "OpenGame"},
        };
        std::string names;
        for (const auto& [button, name] : named)
            if (button->isEnabled())
                names += (names.empty() ? "" : " ") + std::string(name);
        return names;
    }

    void ChooseMenu(int item) { Choose(form->RadioGroupMenu, item); }

    // A puzzle text written as name and opened for solving.
    void OpenForSolving(const char* name, const std::string& text)
    {
        WriteFile(Path(name), text);
        ChooseMenu(1);
        boxes->fileAnswers.push_back(Path(name));
        Click(form->ButtonOpenAll);
    }

    // A new 10 x 10 board, one room of 100 cells, saved as name and opened
    // for solving.
    void OpenNewBoardForSolving(const char* name)
    {
        ChooseMenu(0);
        Click(form->ButtonNew);
        Choose(form->RadioGroupSize, 0);
        boxes->fileAnswers.push_back(Path(name));
        Click(form->ButtonSave);
        ChooseMenu(1);
        boxes->fileAnswers.push_back(Path(name));
        Click(form->ButtonOpenAll);
    }

    // A click on an item of a radio group, as the user makes it.
    static void Choose(TRadioGroup* group, int item)
    {
        QAbstractButton* button = group->findChildren<QAbstractButton*>().at(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Pixel of the board surface for a world point.
    QPoint PixelAt(double x, double y) const
    {
        const TPoint p = form->BoardImage->WorldToPixel(x, y);
        return {p.X, p.Y};
    }
    // Pixel of a cell's centre.
    QPoint CellPixel(int row, int col)
    {
        return PixelAt(2 * col - 1 - board().ColCount, 2 * row - 1 - board().RowCount);
    }

    void ClickBoard(Qt::MouseButton button, QPoint pixel, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(form->BoardImageHost, button, keys, pixel);
    }

    // Composing, a press on the frame switches no line but is a change, as
    // every press on the board is.
    void ChangeComposedBoard()
    {
        ChooseMenu(0);
        ClickBoard(Qt::LeftButton, PixelAt(1 - board().ColCount, -board().RowCount));
        ASSERT_TRUE(form->State().UnsavedChanges);
    }

    TColor PixelColor(QPoint p) const { return form->BoardImage->Canvas().Pixel(p.x(), p.y()); }

    // Whether any pixel inside the cell has the colour (a digit's ink).
    bool CellShows(int row, int col, TColor colour)
    {
        const QPoint centre = CellPixel(row, col);
        const int half = form->BoardImage->Unit - 3;
        for (int y = centre.y() - half; y <= centre.y() + half; ++y)
            for (int x = centre.x() - half; x <= centre.x() + half; ++x)
                if (PixelColor({x, y}) == colour)
                    return true;
        return false;
    }

    static std::string ReadFile(const QString& path)
    {
        std::ifstream in(path.toStdString(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const QString& path, const std::string& text)
    {
        std::ofstream(path.toStdString(), std::ios::binary) << text;
    }
};

}  // namespace qv::test
