#include "solver/neighbour_solution.h"

#include <bit>
#include <cstddef>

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
    puzzle.ForEachInReach(cell, k, [&](int other) {
        clear = clear && (other == partner || NumberOf(solution, other) != k);
    });
    return clear;
}

}  // namespace

std::optional<Candidates> SwappedSolution(const Puzzle& puzzle, const Candidates& solution)
{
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

}  // namespace qv
