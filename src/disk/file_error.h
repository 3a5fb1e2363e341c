#pragma once

#include <stdexcept>

namespace qv {

// A file that cannot be read, created or replaced; the message names it and
// says why.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qv
