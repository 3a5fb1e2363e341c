#pragma once

#include <stdexcept>
#include <string>

namespace qv {

enum class FileAction { Open, Read, Save };

// A file that cannot be read, created or replaced; the message names it and
// says why: "cannot open PATH: why". The action and the path let a window
// say the same in its own language.
class FileError : public std::runtime_error {
public:
    FileError(FileAction action, const std::string& path, const std::string& why);

    FileAction Action;
    std::string Path;
};

}  // namespace qv
