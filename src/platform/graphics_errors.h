#pragma once

#include <stdexcept>

namespace qv {

// The drawing layer's own failures; it knows nothing of the puzzle's errors.

// A raster or font size that the canvas cannot take.
class SizeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A floating-point division by zero, or by a value that makes the result meaningless.
class DivisionError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

}  // namespace qv
