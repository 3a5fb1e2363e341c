#pragma once

#include "disk/file_error.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace qv {

// A text that should hold a number and does not.
class ConversionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

enum class TextOf { Puzzle, Records, GameInProgress, PencilMarks };

// Where in a puzzle text, the records, a game kept for resuming or a
// pencil marks file an error was found, so that a window can say it in its
// own language; Line counts from 1.
struct TextLine {
    TextOf Text;
    std::size_t Line;
};

// An error of the given kind with the place it was found.
template <typename Error>
class TextLineError : public Error, public TextLine {
public:
    TextLineError(TextOf text, std::size_t line, const std::string& message) : Error(message), TextLine{text, line} {}
};

}  // namespace qv
