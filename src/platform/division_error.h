#pragma once

#include <stdexcept>

namespace qv {

// A floating-point division by zero, or by a value that makes the result meaningless.
class DivisionError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

}  // namespace qv
