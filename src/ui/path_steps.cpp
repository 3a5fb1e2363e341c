/*
 * Works out what the board outlines for one step of a path: cell indices are gathered from the
 * step, made unique and turned into positions. The decided numbers come from the path's start up
 * to that step.
 */
#include "ui/path_steps.h"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace qv {

namespace {

std::vector<CellPos> Positions(const Puzzle& puzzle, std::vector<int> cells)
{
    // unique drops only equal neighbours, so the cells must be sorted first.
    std::ranges::sort(cells);
    cells.erase(std::ranges::unique(cells).begin(), cells.end());
    std::vector<CellPos> positions;
    std::ranges::transform(cells, std::back_inserter(positions), [&](int cell) { return puzzle.PosOf(cell); });
    return positions;
}

}  // namespace

StepOutline OutlineOfStep(const SolvingPath& path, const Puzzle& puzzle, std::size_t step)
{
    // at throws std::out_of_range for a step past the end.
    const Step& shown = path.Steps.at(step);
    std::vector<int> changed;
    // A negative Cell is no cell, and PosOf must not get it.
    if (shown.Cell >= 0)
        changed.push_back(shown.Cell);
    // A cell that loses several candidates comes up several times here; Positions keeps it once.
    std::ranges::transform(shown.Removed, std::back_inserter(changed), &Removal::Cell);
    // A cell both used and changed is outlined once, as changed.
    std::vector<int> used;
    std::ranges::copy_if(shown.Uses, std::back_inserter(used),
                         [&](int cell) { return std::ranges::find(changed, cell) == changed.end(); });
    StepOutline outline{Positions(puzzle, std::move(used)), Positions(puzzle, std::move(changed)), {}};
    // step + 1 takes in the shown step itself: step 2 covers steps 0, 1 and 2.
    for (const Step& earlier : path.Steps | std::views::take(step + 1))
        if (earlier.Places())
            outline.Decided.push_back({puzzle.PosOf(earlier.Cell), earlier.Number});
    return outline;
}

}  // namespace qv
