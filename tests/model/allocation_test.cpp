/*
 * Replaces the global operator new with one that counts its calls, then compares the count before
 * and after a run of board and history operations. Objects are built before the first reading,
 * because building them allocates. The observer is the null one, since a recording observer would
 * allocate for its own list.
 */
#include "board_fixture.h"
#include "model/play_history.h"
#include "model/refusal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

// Out of line, so that the compiler pairs no inlined malloc or free.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    // malloc may return null for size 0, but operator new must not, so one byte is requested.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace qv::test {
namespace {

TEST(AllocationTest, AnalysisPlacementAndUndoAllocateNothing)
{
    NullBoardObserver observer;
    auto board = MakeBoard(observer, std::vector<std::string>(17, std::string(17, 'a')));
    board->AppMode = Mode::Play;
    const long before = allocations;
    board->SetSize(31, 45);
    board->ResetGrid();
    board->AnalyseRooms();
    board->ResetPlay();
    board->PlaceNumber(1, 1, 1);
    board->PlaceNumber(1, 1, 2);
    board->Undo();
    board->SelectNumber(3);
    EXPECT_EQ(allocations - before, 0);
}

TEST(AllocationTest, HistoryMarksAndRefusalsAllocateNothing)
{
    NullBoardObserver observer;
    auto board = MakeExampleBoard(observer);
    auto marks = std::make_unique<PencilMarks>();
    auto history = std::make_unique<PlayHistory>(*board, *marks, observer);
    board->AppMode = Mode::Play;
    history->AutoRemoval = true;
    const long before = allocations;
    history->Restart();
    history->ToggleMark(2, 1, 1);
    history->PlaceNumber(1, 1, 1);
    // This 1 goes into the room that was just given a 1 and above the given 1 in row 3, so
    // WhyRefused has a conflict to find.
    history->PlaceNumber(2, 1, 1);
    WhyRefused(*board, 2, 1, 1);
    history->Undo();
    history->Redo();
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
}  // namespace qv::test
