/*
 * Gets a solution from one already known without searching the whole board: either two numbers of
 * a room change places, or a square around a changed cell is solved again while the open cells
 * outside it keep their numbers. A separate check tells where a set of candidates first fails the
 * puzzle. Solutions are masks with one bit set per cell, number k at bit k.
 */
#include "solver/neighbour_solution.h"

#include "model/rule_check.h"
#include "solver/puzzle_numbers.h"
#include "solver/sat_search.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

namespace {

int NumberOf(const Candidates& solution, int cell)
{
    return std::countr_zero(solution[std::size_t(cell)]);
}

// Whether `cell` may hold k when `partner`, its swap partner, no longer does.
bool MayHold(const Puzzle& puzzle, const Candidates& solution, int cell, int partner, int k)
{
    bool clear = true;
    // The room needs no check, as a swap leaves it with the same numbers; only the reach of k
    // matters. The partner still holds k in `solution` but gives it up in the swap, so it does not
    // count.
    puzzle.ForEachInReach(cell, k, [&](int other) {
        clear = clear && (other == partner || NumberOf(solution, other) != k);
    });
    return clear;
}

// Half the side of the first square solved again: it holds a room or two
// around the change. Beyond the last, a square costs what the whole board
// does; a wrong given on a 127 x 127 puzzle took 0.4 s to fail in squares
// up to 129 cells across.
constexpr int FirstReach = 4;
constexpr int LastReach = 16;

// Cheap deductions: the search does the rest inside the square.
constexpr Technique RepairHardest = Technique::CommonReach;

}  // namespace

std::optional<Candidates> SwappedSolution(const Puzzle& puzzle, const Candidates& solution)
{
    // Each pair of open cells in a room is tried once and the first that fits is returned. To
    // exchange a 2 in a with a 5 in b, a must be clear for 5 and b for 2.
    for (const std::vector<int>& room : puzzle.Rooms) {
        for (std::size_t x = 0; x < room.size(); ++x) {
            const int a = room[x];
            if (puzzle.Givens[std::size_t(a)] != 0)
                continue;
            for (std::size_t y = x + 1; y < room.size(); ++y) {
                const int b = room[y];
                if (puzzle.Givens[std::size_t(b)] != 0)
                    continue;
                const int p = NumberOf(solution, a);
                const int q = NumberOf(solution, b);
                if (MayHold(puzzle, solution, a, b, q) && MayHold(puzzle, solution, b, a, p)) {
                    Candidates swapped = solution;
                    std::swap(swapped[std::size_t(a)], swapped[std::size_t(b)]);
                    return swapped;
                }
            }
        }
    }
    return std::nullopt;
}

int FirstBreak(const Puzzle& puzzle, const Candidates& solution)
{
    // Comes first because everything below indexes `solution` by the puzzle's cells.
    if (std::ssize(solution) != puzzle.CellCount())
        return 0;
    const std::vector<std::uint8_t> numbers = NumbersOf(solution);
    const PuzzleNumbers checked(puzzle, numbers);
    // A room is named only when no cell breaks a rule of its own.
    std::vector<char> roomBroken(puzzle.Rooms.size(), 0);
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        const int k = numbers[std::size_t(cell)];
        const int given = puzzle.Givens[std::size_t(cell)];
        if (k == 0 || (given != 0 && given != k))
            return cell;
        const CellPos pos = puzzle.PosOf(cell);
        bool tooClose = false;
        // A distance break names this cell at once. A room break is only noted, because a later
        // cell may still break the distance rule and is then named instead.
        ForEachBrokenRule(checked, pos.Row, pos.Col, k, [&](BrokenRule rule, int, int) {
            if (rule == BrokenRule::TooCloseInColumn || rule == BrokenRule::TooCloseInRow) {
                tooClose = true;
                return LookOn::Stop;
            }
            roomBroken[std::size_t(puzzle.Room[std::size_t(cell)])] = 1;
            return LookOn::NextWay;
        });
        if (tooClose)
            return cell;
    }
    // Either condition implies a room with at least one cell, so front() is valid.
    for (std::size_t room = 0; room < puzzle.Rooms.size(); ++room)
        if (roomBroken[room] || puzzle.Rooms[room].size() > std::size_t(MaxNumber))
            return puzzle.Rooms[room].front();
    return -1;
}

std::optional<Candidates> RepairedSolution(const Puzzle& puzzle, const Candidates& near, int cell,
                                           const SolveBudget& budget)
{
    if (std::ssize(near) != puzzle.CellCount() || cell < 0 || cell >= puzzle.CellCount())
        return std::nullopt;
    const int row = cell / puzzle.Cols;
    const int col = cell % puzzle.Cols;
    // The reach runs through 4, 8 and 16, for squares up to 9, 17 and 33 cells across. On a 10 x
    // 10 board only 4 and 8 are tried, as 16 is not below the longer side.
    for (int reach = FirstReach; reach <= LastReach && reach < std::max(puzzle.Rows, puzzle.Cols) && !budget.Spent();
         reach *= 2) {
        // Starting from the givens lets a newly changed given override what `near` holds there.
        // Open cells outside the square are fixed to their old numbers, while those inside stay 0
        // to be solved again: with reach 4 around row 10, row 14 is open and row 15 is fixed.
        std::vector<std::uint8_t> numbers = puzzle.Givens;
        for (int other = 0; other < puzzle.CellCount(); ++other)
            if (numbers[std::size_t(other)] == 0 &&
                (std::abs(other / puzzle.Cols - row) > reach || std::abs(other % puzzle.Cols - col) > reach))
                numbers[std::size_t(other)] = std::uint8_t(std::countr_zero(near[std::size_t(other)]));
        Stepper stepper(puzzle, RepairHardest);
        stepper.SetBudget(budget);
        // A contradiction here only means that the fixed numbers leave this square no solution, so
        // a larger one may still have one. A spent budget also lands here and ends the loop at its
        // own check.
        if (!stepper.Start(numbers) || stepper.Run() != StepOutcome::Stuck)
            continue;
        SatSearch search(puzzle, stepper.State(), budget);
        Candidates solution;
        switch (search.Find(solution)) {
        case SatAnswer::Found: return solution;
        case SatAnswer::Stopped: return std::nullopt;
        case SatAnswer::Exhausted: break;
        }
    }
    return std::nullopt;
}

}  // namespace qv
