#pragma once

#include "disk/unique_fd.h"

#include <cstddef>
#include <string>

namespace qv {

// A regular file held under an advisory lock while this lives, so that
// programs sharing the file take turns. A save by rename replaces the file,
// so the lock is taken on whatever file the path names once it is granted:
// a file replaced while we waited is opened and locked anew.
class LockedFile {
public:
    enum class Access {
        Read,    // shared; a missing file is an error
        Update,  // exclusive; a missing file is created empty
    };

    LockedFile(const std::string& path, Access access);

    // The whole file as it is now. Throws FileError.
    std::string Content(std::size_t maxBytes) const;

private:
    std::string path_;
    UniqueFd fd_;
};

}  // namespace qv
