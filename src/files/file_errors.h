#pragma once

#include "disk/file_error.h"

#include <stdexcept>

namespace qv {

// A text that should hold a number and does not.
class ConversionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace qv
