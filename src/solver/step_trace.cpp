/*
 * Finds which earlier steps the last step of a run rests on. A first pass notes, by cell and
 * number, which step took that candidate away. A worklist then starts at the last step, has
 * ForEachPremise name the candidates it needed gone, and adds the steps that removed them, until
 * no new one turns up.
 */
#include "solver/step_trace.h"

#include "model/number_set.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace qv {

namespace {

// One slot for each bit of a 16-bit mask, so cell * Slots + k is a place of its own: cell 2 with k
// 5 is 37.
constexpr std::size_t Slots = 16;

// Calls need(cell, k) for every candidate that `step` needs gone.
template <typename Need>
void ForEachPremise(const Puzzle& puzzle, const Step& step, Need need)
{
    // A counting step may come without an anchor. It then looks up the room of cell 0, which its
    // case never reads.
    const int anchor = step.Cell >= 0 ? step.Cell : step.Uses.empty() ? -1 : step.Uses.front();
    if (anchor < 0 && step.Kind != Technique::Counting)
        return;
    const std::vector<int>& room = puzzle.Rooms[std::size_t(puzzle.Room[std::size_t(std::max(anchor, 0))])];
    const std::uint16_t all = NumberSet::Range(unsigned(room.size())).Bits();
    const auto used = [&](int cell) { return std::ranges::find(step.Uses, cell) != step.Uses.end(); };
    const auto each = [&](int cell, std::uint16_t numbers) {
        for (; numbers != 0; numbers &= numbers - 1)
            need(cell, std::countr_zero(numbers));
    };
    switch (step.Kind) {
    case Technique::OnlyPlace:
        for (int cell : room)
            if (cell != step.Cell)
                need(cell, step.Number);
        break;
    case Technique::OnlyNumber: each(step.Cell, all & ~(1u << step.Number)); break;
    case Technique::LineReach:
    case Technique::CommonReach:
        for (int cell : room)
            if (!used(cell))
                need(cell, step.Number);
        break;
    case Technique::CellSubset:
        for (int cell : step.Uses)
            each(cell, all & ~step.Numbers);
        break;
    case Technique::NumberSubset:
        for (int cell : room)
            if (!used(cell))
                each(cell, step.Numbers);
        break;
    case Technique::Counting:
        // Candidates still on the board come up here too; they have no remover, so StepsBehind
        // passes over them.
        for (int cell = 0; cell < puzzle.CellCount(); ++cell)
            need(cell, step.Number);
        break;
    case Technique::Reach:
    case Technique::Trial: break;
    }
}

}  // namespace

std::vector<std::size_t> StepsBehind(const Puzzle& puzzle, const std::vector<Step>& steps)
{
    if (steps.empty())
        return {};
    std::vector<int> remover(std::size_t(puzzle.CellCount()) * Slots, -1);
    for (std::size_t i = 0; i < steps.size(); ++i)
        for (const Removal& removal : steps[i].Removed)
            for (std::uint16_t numbers = removal.Numbers; numbers != 0; numbers &= numbers - 1) {
                int& first = remover[std::size_t(removal.Cell) * Slots + std::size_t(std::countr_zero(numbers))];
                if (first < 0)
                    first = int(i);
            }
    std::vector<char> needed(steps.size(), 0);
    std::vector<std::size_t> pending{steps.size() - 1};
    needed.back() = 1;
    // A reach step is neither kept nor followed further back. The needed mark also lets a step
    // into pending only once.
    const auto keep = [&](std::size_t i) {
        if (!needed[i] && steps[i].Kind != Technique::Reach) {
            needed[i] = 1;
            pending.push_back(i);
        }
    };
    while (!pending.empty()) {
        const std::size_t i = pending.back();
        pending.pop_back();
        if (steps[i].Kind == Technique::Trial) {
            for (std::size_t j = 0; j < i; ++j)
                keep(j);
            continue;
        }
        ForEachPremise(puzzle, steps[i], [&](int cell, int k) {
            const int j = remover[std::size_t(cell) * Slots + std::size_t(k)];
            // Only a removal made before step i can be what it rested on.
            if (j >= 0 && std::size_t(j) < i)
                keep(std::size_t(j));
        });
    }
    std::vector<std::size_t> behind;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (needed[i])
            behind.push_back(i);
    return behind;
}

}  // namespace qv
