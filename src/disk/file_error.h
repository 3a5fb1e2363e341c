#pragma once

#include <stdexcept>
#include <string>

namespace qv {

enum class FileAction { Open, Read, Save, MakeFolder };

// A file that cannot be read, created or replaced; the message names it and
// says why: "cannot open PATH: why". The action and the path let a window
// say the same in its own language, and so does the system's error number
// where the reason is one (0 otherwise).
class FileError : public std::runtime_error {
public:
    FileError(FileAction action, const std::string& path, const std::string& why, int code = 0);

    FileAction Action;
    std::string Path;
    int Code;
};

}  // namespace qv
