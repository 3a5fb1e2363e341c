#pragma once

#include <stdexcept>
#include <string>

namespace qv {

// A value outside the range its field or argument allows.
class RangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Arithmetic that does not fit its declared width.
class OverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

}  // namespace qv
