#include "solver/full_solution.h"

#include <algorithm>
#include <numeric>

namespace qv {

namespace {

// Rooms tried at each cell before giving the board up.
constexpr int ShapesPerRoom = 10;
// Numberings tried per shape; a few thousand steps find one if any is easy.
constexpr int NumberingSteps = 2000;
// How often, per cell, rooms may be cleared and grown again, and how far
// from a stuck cell.
constexpr int RuinsPerCell = 4;
constexpr int RuinReach = 2;

// Rooms are grown in reading order, each from the first cell that has none,
// into free neighbours, then numbered against the numbers already standing.
class Filler {
public:
    Filler(int rows, int cols, int maxRoomSize, Random& random, const SolveBudget& budget)
        : maxRoomSize_(maxRoomSize), random_(random), budget_(budget)
    {
        puzzle_.Rows = rows;
        puzzle_.Cols = cols;
        puzzle_.Room.assign(puzzle_.CellCount(), -1);
        puzzle_.Givens.assign(puzzle_.CellCount(), 0);
    }

    std::optional<Puzzle> Run()
    {
        int ruins = RuinsPerCell * puzzle_.CellCount();
        for (int cell = 0; cell < puzzle_.CellCount(); ++cell) {
            if (puzzle_.Room[cell] >= 0)
                continue;
            if (budget_.Spent())
                return std::nullopt;
            if (AddRoom(cell))
                continue;
            if (--ruins < 0)
                return std::nullopt;
            cell = Ruin(cell) - 1;
        }
        std::erase_if(puzzle_.Rooms, [](const std::vector<int>& cells) { return cells.empty(); });
        for (int room = 0; room < int(puzzle_.Rooms.size()); ++room)
            for (int cell : puzzle_.Rooms[room])
                puzzle_.Room[cell] = room;
        return std::move(puzzle_);
    }

private:
    // Clears the rooms around a cell where no room fits, for them to grow
    // again otherwise; returns the first cell cleared.
    int Ruin(int seed)
    {
        int first = seed;
        puzzle_.ForEachInReach(seed, RuinReach, [&](int cell) {
            const int room = puzzle_.Room[cell];
            if (room < 0)
                return;
            for (int member : puzzle_.Rooms[room]) {
                puzzle_.Room[member] = -1;
                puzzle_.Givens[member] = 0;
                first = std::min(first, member);
            }
            puzzle_.Rooms[room].clear();
        });
        return first;
    }

    bool AddRoom(int seed)
    {
        for (int attempt = 0; attempt < ShapesPerRoom; ++attempt) {
            std::vector<int> shape = GrowShape(seed, 1 + random_.Below(maxRoomSize_));
            if (NumberShape(shape)) {
                for (int cell : shape)
                    puzzle_.Room[cell] = int(puzzle_.Rooms.size());
                puzzle_.Rooms.push_back(std::move(shape));
                return true;
            }
        }
        return JoinNeighbour(seed);
    }

    // A cell that no room of its own fits, mostly a one-cell pocket beside
    // a 1, joins a neighbouring room, which is numbered again.
    bool JoinNeighbour(int seed)
    {
        std::vector<int> rooms;
        puzzle_.ForEachInReach(seed, 1, [&](int cell) {
            const int room = puzzle_.Room[cell];
            if (room >= 0 && int(puzzle_.Rooms[room].size()) < maxRoomSize_ && std::ranges::find(rooms, room) == rooms.end())
                rooms.push_back(room);
        });
        for (int room : rooms) {
            std::vector<int> shape = puzzle_.Rooms[room];
            std::vector<std::uint8_t> before;
            for (int cell : shape) {
                before.push_back(puzzle_.Givens[cell]);
                puzzle_.Givens[cell] = 0;
            }
            shape.push_back(seed);
            for (int attempt = 0; attempt < ShapesPerRoom; ++attempt) {
                if (NumberShape(shape)) {
                    puzzle_.Room[seed] = room;
                    puzzle_.Rooms[room] = std::move(shape);
                    return true;
                }
            }
            for (std::size_t n = 0; n < before.size(); ++n)
                puzzle_.Givens[shape[n]] = before[n];
        }
        return false;
    }

    bool Free(const std::vector<int>& shape, int cell) const
    {
        return puzzle_.Room[cell] < 0 && std::ranges::find(shape, cell) == shape.end();
    }

    // Numbers the cells of `shape`, all empty, 1..n in a drawn order of
    // trial; on failure they stay empty.
    bool NumberShape(const std::vector<int>& shape)
    {
        std::vector<int> numbers(shape.size());
        std::iota(numbers.begin(), numbers.end(), 1);
        random_.Shuffle(numbers);
        int steps = NumberingSteps;
        return Number(shape, 0, numbers, steps);
    }

    std::vector<int> GrowShape(int seed, int size)
    {
        std::vector<int> shape{seed};
        std::vector<int> frontier;
        auto reach = [&](int cell) {
            if (Free(shape, cell) && std::ranges::find(frontier, cell) == frontier.end())
                frontier.push_back(cell);
        };
        puzzle_.ForEachInReach(seed, 1, reach);
        while (int(shape.size()) < size && !frontier.empty()) {
            const auto pick = frontier.begin() + random_.Below(int(frontier.size()));
            const int cell = *pick;
            frontier.erase(pick);
            shape.push_back(cell);
            puzzle_.ForEachInReach(cell, 1, reach);
        }
        return shape;
    }

    // Gives shape[index..] the numbers not yet used, each clear of the
    // equal numbers in its reach; `numbers` holds the unused ones first.
    bool Number(const std::vector<int>& shape, std::size_t index, std::vector<int>& numbers, int& steps)
    {
        if (index == shape.size())
            return true;
        const int cell = shape[index];
        for (std::size_t n = index; n < numbers.size() && --steps > 0; ++n) {
            const int k = numbers[n];
            bool clear = true;
            puzzle_.ForEachInReach(cell, k, [&](int other) { clear = clear && puzzle_.Givens[other] != k; });
            if (!clear)
                continue;
            std::swap(numbers[index], numbers[n]);
            puzzle_.Givens[cell] = std::uint8_t(k);
            if (Number(shape, index + 1, numbers, steps))
                return true;
            puzzle_.Givens[cell] = 0;
            std::swap(numbers[index], numbers[n]);
        }
        return false;
    }

    Puzzle puzzle_;
    int maxRoomSize_;
    Random& random_;
    const SolveBudget& budget_;
};

}  // namespace

std::optional<Puzzle> MakeFullSolution(int rows, int cols, int maxRoomSize, Random& random,
                                       const SolveBudget& budget)
{
    return Filler(rows, cols, maxRoomSize, random, budget).Run();
}

}  // namespace qv
