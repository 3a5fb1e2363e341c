#include "solver/thinning.h"

#include "model/number_set.h"
#include "solver/stepper.h"
#include "solver/sat_search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

namespace qv {

namespace {

// Whether `cell` lies in rows top..bottom - 1 and columns left..right - 1.
bool InRectangle(const Puzzle& puzzle, int cell, int top, int left, int bottom, int right)
{
    const int row = cell / puzzle.Cols;
    const int col = cell % puzzle.Cols;
    return row >= top && row < bottom && col >= left && col < right;
}

// Tiles in which givens are first chosen, and the margin around each that
// keeps the solution's numbers.
constexpr int TileSide = 12;
// Tiles that share a solver in showing givens unneeded nearby: the larger,
// the fewer solvers, and the stricter the test of a cell near the middle.
constexpr int NearTile = 8;
constexpr int TileMargin = 4;

// A rectangle of a board as a puzzle of its own. Rooms cut by its edge keep
// their cells inside, and their numbers, which need not all appear there.
struct Window {
    Puzzle Area;
    std::vector<int> Outer;   // the board's cell for each cell of the area
    SatScope Scope{.Settled = false, .CutRooms = {}};
};

Window WindowOf(const Puzzle& puzzle, int top, int left, int bottom, int right)
{
    top = std::max(0, top);
    left = std::max(0, left);
    Window window;
    Puzzle& area = window.Area;
    area.Rows = std::min(puzzle.Rows, bottom) - top;
    area.Cols = std::min(puzzle.Cols, right) - left;
    area.Room.resize(area.CellCount());
    area.Givens.resize(area.CellCount());
    std::vector<int> roomIn(puzzle.Rooms.size(), -1);
    for (int inner = 0; inner < area.CellCount(); ++inner) {
        const int outer = (top + inner / area.Cols) * puzzle.Cols + left + inner % area.Cols;
        window.Outer.push_back(outer);
        const int room = puzzle.Room[outer];
        if (roomIn[room] < 0) {
            roomIn[room] = int(area.Rooms.size());
            area.Rooms.emplace_back();
            window.Scope.CutRooms.push_back(false);
        }
        area.Room[inner] = roomIn[room];
        area.Rooms[roomIn[room]].push_back(inner);
    }
    for (std::size_t room = 0; room < puzzle.Rooms.size(); ++room)
        if (roomIn[room] >= 0)
            window.Scope.CutRooms[roomIn[room]] = area.Rooms[roomIn[room]].size() < puzzle.Rooms[room].size();
    return window;
}

// Finds other solutions of `area` than `solution`, and calls give(cell)
// for one cell of every patch where one differs, until there is none left.
// The solver tries the solution's numbers first, so the other solutions it
// finds differ in small patches, and it keeps what it learnt from one call
// to the next. False when the budget ran out.
template <typename Give>
bool GivePatches(const Puzzle& area, const Candidates& candidates, const SatScope& scope, const Candidates& solution,
                 Random& random, const SolveBudget& budget, Give give)
{
    SatSearch search(area, candidates, budget, scope);
    search.Prefer(solution);
    search.Block(solution);
    Candidates other;
    std::vector<int> patch;
    std::vector<char> seen(area.CellCount());
    SatAnswer answer = SatAnswer::Found;
    while ((answer = search.Find(other)) == SatAnswer::Found) {
        std::ranges::fill(seen, 0);
        for (int first = 0; first < area.CellCount(); ++first) {
            if (seen[first] || other[first] == solution[first])
                continue;
            patch.assign(1, first);
            seen[first] = 1;
            for (std::size_t n = 0; n < patch.size(); ++n)
                area.ForEachInReach(patch[n], 1, [&](int next) {
                    if (!seen[next] && other[next] != solution[next]) {
                        seen[next] = 1;
                        patch.push_back(next);
                    }
                });
            const int cell = patch[std::size_t(random.Below(int(patch.size())))];
            give(cell);
            search.Require(cell, std::countr_zero(solution[cell]));
        }
    }
    return answer != SatAnswer::Stopped;
}

}  // namespace

// The given in a cell can go when no filling of a window around it, under
// the rules that the window holds whole, puts another number there.
// Dropping the rules that reach outside only lets more fillings in, so none
// there means none on the whole board: the puzzle was unique with the
// given, and any other solution without it would differ in this very cell.
// One solver serves each tile, on the tile and the reach around it, with
// its givens assumed, so that what it learns serves the whole tile.
bool ThinNearby(Puzzle& puzzle, const std::vector<int>& order, int reach, const SolveBudget& budget)
{
    std::vector<int> rank(std::size_t(puzzle.CellCount()));
    for (std::size_t n = 0; n < order.size(); ++n)
        rank[std::size_t(order[n])] = int(n);
    std::vector<int> tile;
    std::vector<int> assumed;
    Candidates other;
    for (int top = 0; top < puzzle.Rows; top += NearTile) {
        for (int left = 0; left < puzzle.Cols; left += NearTile) {
            const Window window =
                WindowOf(puzzle, top - reach, left - reach, top + NearTile + reach, left + NearTile + reach);
            Candidates any(window.Outer.size());
            std::ranges::transform(window.Outer, any.begin(), [&](int outer) { return puzzle.AnyNumber(outer); });
            SatSearch search(window.Area, any, budget, window.Scope);
            tile.clear();
            for (std::size_t inner = 0; inner < window.Outer.size(); ++inner) {
                const int outer = window.Outer[inner];
                if (InRectangle(puzzle, outer, top, left, top + NearTile, left + NearTile))
                    tile.push_back(int(inner));
            }
            std::ranges::sort(tile, {}, [&](int inner) { return rank[std::size_t(window.Outer[inner])]; });
            for (int tested : tile) {
                if (budget.Spent())
                    return false;
                const int cell = window.Outer[tested];
                if (puzzle.Givens[cell] == 0)
                    continue;
                assumed.assign(1, -search.Holds(tested, puzzle.Givens[cell]));
                for (std::size_t inner = 0; inner < window.Outer.size(); ++inner)
                    if (const int k = puzzle.Givens[window.Outer[inner]]; k != 0 && int(inner) != tested)
                        assumed.push_back(search.Holds(int(inner), k));
                if (search.FindAssuming(assumed, other) == SatAnswer::Exhausted)
                    puzzle.Givens[cell] = 0;
            }
        }
    }
    return !budget.Spent();
}

// Tile by tile first, each in a window whose margin keeps the solution's
// numbers: small problems that find most givens needed; then the whole
// board, for what reaches across tiles.
bool GivensForUniqueness(Puzzle& puzzle, Random& random, const SolveBudget& budget)
{
    Candidates solution(puzzle.CellCount());
    for (int cell = 0; cell < puzzle.CellCount(); ++cell)
        solution[cell] = NumberSet::Of(std::exchange(puzzle.Givens[cell], 0)).Bits();
    const auto give = [&](int cell) { puzzle.Givens[cell] = std::uint8_t(std::countr_zero(solution[cell])); };
    for (int top = 0; top < puzzle.Rows; top += TileSide) {
        for (int left = 0; left < puzzle.Cols; left += TileSide) {
            const Window window =
                WindowOf(puzzle, top - TileMargin, left - TileMargin, top + TileSide + TileMargin, left + TileSide + TileMargin);
            Candidates candidates(window.Outer.size());
            Candidates near(window.Outer.size());
            for (std::size_t inner = 0; inner < window.Outer.size(); ++inner) {
                const int outer = window.Outer[inner];
                const bool inTile = InRectangle(puzzle, outer, top, left, top + TileSide, left + TileSide);
                near[inner] = solution[outer];
                candidates[inner] = inTile && puzzle.Givens[outer] == 0 ? puzzle.AnyNumber(outer) : solution[outer];
            }
            if (!GivePatches(window.Area, candidates, window.Scope, near, random, budget,
                             [&](int inner) { give(window.Outer[std::size_t(inner)]); }))
                return false;
        }
    }
    Candidates candidates(puzzle.CellCount());
    for (int cell = 0; cell < puzzle.CellCount(); ++cell)
        candidates[cell] = puzzle.Givens[cell] != 0 ? solution[cell] : puzzle.AnyNumber(cell);
    return GivePatches(puzzle, candidates, {.Settled = false, .CutRooms = {}}, solution, random, budget, give);
}

BoardThinning::BoardThinning(Puzzle& puzzle, const SolveBudget& budget)
    : puzzle_(puzzle), budget_(budget), any_(std::size_t(puzzle.CellCount()))
{
    for (int cell = 0; cell < puzzle.CellCount(); ++cell)
        any_[cell] = puzzle.AnyNumber(cell);
    search_ = std::make_unique<SatSearch>(puzzle, any_, budget_, SatScope{.Settled = false, .CutRooms = {}}, "sat");
    AssumeGivens();
    ready_ = search_->FindAssuming(assumed_, solution_) == SatAnswer::Found;
}

BoardThinning::~BoardThinning() = default;

void BoardThinning::AssumeGivens()
{
    assumed_.clear();
    for (int cell = 0; cell < puzzle_.CellCount(); ++cell)
        if (puzzle_.Givens[cell] != 0)
            assumed_.push_back(search_->Holds(cell, puzzle_.Givens[cell]));
}

// Outside the square every cell keeps its number, so a cell inside keeps
// only the numbers that no such cell of its room holds and none holds within
// reach; any filling of the square under those is a whole solution.
bool BoardThinning::DiffersNearby(int cell, int number)
{
    const int row = cell / puzzle_.Cols;
    const int col = cell % puzzle_.Cols;
    const int top = std::max(0, row - LocalReach);
    const int left = std::max(0, col - LocalReach);
    const int bottom = std::min(puzzle_.Rows, row + LocalReach + 1);
    const int right = std::min(puzzle_.Cols, col + LocalReach + 1);
    const Window window = WindowOf(puzzle_, top, left, bottom, right);
    const auto inside = [&](int at) { return InRectangle(puzzle_, at, top, left, bottom, right); };
    const auto held = [&](int at) { return std::countr_zero(solution_[at]); };
    Candidates candidates(window.Outer.size());
    for (std::size_t inner = 0; inner < window.Outer.size(); ++inner) {
        const int outer = window.Outer[inner];
        if (outer != cell && puzzle_.Givens[outer] != 0) {
            candidates[inner] = solution_[outer];
            continue;
        }
        std::uint16_t keep = any_[outer] & ~(outer == cell ? NumberSet::Of(unsigned(number)).Bits() : 0);
        for (int other : puzzle_.Rooms[puzzle_.Room[outer]])
            if (!inside(other))
                keep &= ~solution_[other];
        for (std::uint16_t numbers = keep; numbers != 0; numbers &= numbers - 1) {
            const int k = std::countr_zero(numbers);
            puzzle_.ForEachInReach(outer, k, [&](int other) {
                if (!inside(other) && held(other) == k)
                    keep &= ~solution_[other];
            });
        }
        candidates[inner] = keep;
    }
    SatSearch search(window.Area, candidates, budget_, {.Settled = false, .CutRooms = window.Scope.CutRooms});
    Candidates other;
    return search.Find(other) == SatAnswer::Found;
}

int ThinOneByOne(Puzzle& puzzle, const std::vector<int>& order, const SolveBudget& budget,
                 const std::function<bool(int taken)>& enough)
{
    budget.Report(SolveStage::ProvingUnique);
    BoardThinning board(puzzle, budget);
    int taken = 0;
    for (auto cell = order.begin(); cell != order.end() && !budget.Spent(); ++cell)
        if (board.TakeAway(*cell) && enough(++taken))
            break;
    return taken;
}

// Another solution nearly always differs from the first in a patch around
// the cell, where it is found in a fraction of the time a search of the
// whole board takes. Only when there is none nearby does the whole board
// have to show that there is none at all.
bool BoardThinning::TakeAway(int cell)
{
    const std::uint8_t number = puzzle_.Givens[cell];
    if (!ready_ || number == 0 || DiffersNearby(cell, number))
        return false;
    puzzle_.Givens[cell] = 0;
    AssumeGivens();
    assumed_.push_back(-search_->Holds(cell, number));
    search_->LimitConflicts(Conflicts);
    const bool unique = search_->FindAssuming(assumed_, other_) == SatAnswer::Exhausted;
    if (!unique)
        puzzle_.Givens[cell] = number;
    return unique;
}

}  // namespace qv
