#pragma once

#include <vector>

namespace qv {

// The ink of one text in one font, relative to the top-left of its box:
// row Y, pixels X0..X1.
struct InkSpan {
    int Y;
    int X0;
    int X1;
};

// A text laid out in one font. Nothing is anti-aliased, so this is all that
// drawing it in any colour needs.
struct TextBox {
    int Width = 0;
    int Height = 0;
    std::vector<InkSpan> Ink;
};

}  // namespace qv
