#pragma once

#include "solver/hint.h"
#include "solver/puzzle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv::test {

// What entering every hint, one after another, did to a puzzle with one solution.
struct HintsFollowed {
    std::string Fault;      // the first hint that was no help or was wrong; empty when none
    int Hints = 0;
    int FromSolution = 0;   // hints that gave a number from the solution, not a deduction
};

// Enters what each hint says until the board holds `solution`. Every hint
// must decide an empty cell with the solution's number, and no step of it
// may take away a number of the solution.
inline HintsFollowed FollowHints(const Puzzle& puzzle, const std::vector<std::uint8_t>& solution)
{
    HintsFollowed followed;
    std::vector<std::uint8_t> numbers = puzzle.Givens;
    while (numbers != solution) {
        const Hint hint = NextHint(puzzle, numbers);
        ++followed.Hints;
        const std::string at = "hint " + std::to_string(followed.Hints) + ": ";
        if (hint.Kind != HintKind::Deduction && hint.Kind != HintKind::FromSolution) {
            followed.Fault = at + "neither a deduction nor a number from the solution";
            return followed;
        }
        const std::size_t cell = std::size_t((hint.Row - 1) * puzzle.Cols + hint.Col - 1);
        if (numbers[cell] != 0 || hint.Number != solution[cell]) {
            followed.Fault = at + "not the solution's number for an empty cell";
            return followed;
        }
        for (const Step& step : hint.Steps)
            for (const Removal& removal : step.Removed)
                if (removal.Numbers >> solution[std::size_t(removal.Cell)] & 1u) {
                    followed.Fault = at + "a step takes away a number of the solution";
                    return followed;
                }
        followed.FromSolution += hint.Kind == HintKind::FromSolution;
        numbers[cell] = std::uint8_t(hint.Number);
    }
    return followed;
}

}  // namespace qv::test
