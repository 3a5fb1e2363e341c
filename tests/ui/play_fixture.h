#pragma once

#include "form_fixture.h"

#include <deque>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace qv::test {

using Moves = std::vector<std::tuple<int, int, int>>;

// The example's solution, as a player may enter it.
inline const Moves Solution{{1, 1, 1}, {2, 1, 3}, {2, 2, 1}, {3, 2, 3}, {3, 3, 2},
                            {2, 4, 2}, {1, 4, 1}, {1, 3, 3}, {3, 4, 1}};

// The example as a saved game with these moves (numbers up to 9).
inline std::string SavedGame(const Moves& moves, int seconds)
{
    const auto field = [](int n) {
        const std::string digits = std::to_string(n);
        return std::string(4 - digits.size(), ' ') + digits;
    };
    std::string text = ExamplePuzzle + field(int(moves.size())) + " " + std::to_string(seconds) + "\r\n";
    for (const auto& [row, col, k] : moves)
        text += field(row) + field(col) + field(k) + "\r\n";
    return text;
}

// Solving the 3 x 4 example with the keys, over the cell under the pointer.
class PlayTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        OpenForSolving("Quorvantile7.txt", ExamplePuzzle);
        Click(form->ButtonStart);
    }

    // By way of a corner, so that the board sees a move even where the
    // pointer already was.
    void Point(int row, int col)
    {
        QTest::mouseMove(form->BoardImageHost, {1, 1});
        QTest::mouseMove(form->BoardImageHost, CellPixel(row, col));
    }

    void Type(int row, int col, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        Point(row, col);
        QTest::keyClick(form.get(), key, modifiers);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(form.get(), key, modifiers); }

    void TypeSolution()
    {
        for (const auto& [row, col, k] : Solution)
            Type(row, col, Qt::Key(Qt::Key_0 + k));
    }

    // The program started again, answering its questions from the script.
    void Reopen(std::deque<bool> answers)
    {
        form.reset();
        auto scripted = std::make_unique<ScriptedBoxes>(log);
        for (const bool yes : answers)
            scripted->askAnswers.push_back(yes ? Answer::Yes : Answer::Discard);
        boxes = scripted.get();
        form = std::make_unique<TFormMain>(std::move(scripted), std::make_unique<FakeClock>(now));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return boxes->askAnswers.empty(); }, 3000));
    }

    bool GameKept() const { return std::filesystem::exists(form->GameInProgressPath()); }

    std::string Row(int row)
    {
        std::string numbers;
        for (int c = 1; c <= board().ColCount; ++c)
            numbers += char('0' + board().Cell(row, c).Number);
        return numbers;
    }
};

// The example with a given 3 in (1, 3), which leaves it one solution.
class AssistTest : public PlayTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        std::string unique = ExamplePuzzle;
        unique.replace(unique.find("|  2|   |"), 9, "|  2|3  |");
        OpenForSolving("Quorvantile8.txt", unique);
        Click(form->ButtonStart);
    }

    QString Status(const QString& start)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->LabelStatus->text().startsWith(start); }, 10000));
        return form->LabelStatus->text();
    }
};

}  // namespace qv::test
