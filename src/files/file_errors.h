#pragma once

#include <stdexcept>

namespace qv {

// A file that cannot be read, created or replaced.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that should hold a number and does not.
class ConversionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace qv
