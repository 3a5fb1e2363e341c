#include "board_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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

}  // namespace
}  // namespace qv::test
