/*
 * Tests WorkOutPath, which solves a puzzle and hands the path with its written lines to a
 * callback. Worked runs it directly and catches what is posted, so no thread or window is needed.
 */
#include "model/board_observer.h"
#include "solver/generator.h"
#include "ui/path_worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

namespace qv::test {
namespace {

Puzzle EasyPuzzle()
{
    NullBoardObserver observer;
    Board board(observer);
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(GeneratePuzzleAt({.Rows = 10, .Cols = 10, .Seed = 5}, Grade::Easy, board));
    return PuzzleOf(board);
}

std::optional<WorkedPath> Worked(const PathRequest& request, const SolveBudget& budget = {})
{
    // Stays empty when the callback is not called, which is how a cancelled run is told apart.
    std::optional<WorkedPath> posted;
    WorkOutPath(request, budget, [&](WorkedPath worked) { posted = std::move(worked); });
    return posted;
}

// Tells the languages apart: English lines must be ASCII throughout, while a Japanese line needs
// at least one character beyond it. Empty text counts as ASCII.
bool Ascii(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

// The lines speak the language of the request, whatever the window speaks
// when they are written: one a step.
TEST(PathWorkerTest, LinesInTheLanguageAsked)
{
    const Puzzle puzzle = EasyPuzzle();
    for (const Language language : {Language::English, Language::Japanese}) {
        const std::optional<WorkedPath> worked = Worked({puzzle, language});
        ASSERT_TRUE(worked);
        ASSERT_TRUE(worked->Path.Finished());
        ASSERT_EQ(worked->Lines.size(), worked->Path.Steps.size());
        for (const PathLine& line : worked->Lines) {
            const bool english = language == Language::English;
            EXPECT_EQ(Ascii(line.Technique), english) << line.Technique.toStdString();
            EXPECT_EQ(Ascii(line.Sentence), english) << line.Sentence.toStdString();
        }
    }
}

TEST(PathWorkerTest, NothingPostedWhenCancelled)
{
    // Set before the work starts; the budget holds only its address, so the flag has to outlive
    // the call.
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(Worked({EasyPuzzle(), Language::English}, SolveBudget{&cancelled}));
}

}  // namespace
}  // namespace qv::test
