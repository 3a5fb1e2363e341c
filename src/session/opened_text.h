#pragma once

#include "files/puzzle_reader.h"

#include <string>
#include <vector>

namespace qv {

// A puzzle text read aside, before anything of the game changes: its lines,
// what they hold, the name the game takes from where it came, and whether
// a file of notes may lie beside it.
struct OpenedText {
    std::vector<std::string> Lines;
    PuzzleRead Read;
    std::string Name;
    bool FromFile = false;
};

// A pasted text is read as a game; with no file to be named after, it is
// named as a new puzzle of its size is.
OpenedText ReadPastedText(const std::string& text);
// The puzzle shown at start.
OpenedText SampleText();

}  // namespace qv
