#pragma once

#include "platform/vector_canvas.h"
#include "view/board_picture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class Paper : std::uint8_t { A4, Letter, B5 };

inline constexpr std::array<std::string_view, 3> PaperNames{"a4", "letter", "b5"};

// Portrait, in points; B5 is the Japanese one, 182 x 257 mm.
PageSize PaperSize(Paper paper);

inline constexpr std::array<int, 4> PerPageChoices{1, 2, 4, 6};

struct BookletPuzzle {
    BoardPicture Puzzle;
    std::string Caption;   // under the puzzle
    BoardPicture Solution;
    std::string SolutionCaption;
};

struct BookletLayout {
    int PerPage = 1;   // one of PerPageChoices
    bool Solutions = false;
};

// Puzzle pages, then, with Solutions, as many pages of their solutions.
int BookletPageCount(std::size_t puzzles, const BookletLayout& layout);

// The puzzles PerPage to a page in the canvas's page, each as large as its
// place allows with its caption under it, then the solutions on pages of
// their own; pages are numbered at the foot when there is more than one.
// std::invalid_argument for a PerPage that is not a choice.
void DrawBooklet(VectorCanvas& canvas, const std::vector<BookletPuzzle>& puzzles, const BookletLayout& layout);

}  // namespace qv
