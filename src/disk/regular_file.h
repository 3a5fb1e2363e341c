#pragma once

#include "disk/unique_fd.h"

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace qv {

// The reason of a failed open in plain words: not found, no permission, a
// folder, or the system's text.
std::string OpenFailure(int error);

// Why a file of this mode is no file to read or save.
std::string NotRegularReason(mode_t mode);

// Whether anything is at the path (links followed); a look that fails for
// another reason than its absence throws FileError "cannot open PATH: why".
bool FileExists(const std::string& path);

// Opens a regular file (or a link to one) with the flags given; a FIFO, a
// device or a folder is refused at once, without blocking and without
// opening it. With O_CREAT a missing file is created with mode (less the
// umask). Throws FileError "cannot open PATH: why".
UniqueFd OpenRegularFile(const std::string& path, int flags, mode_t mode = 0666);

// The rest of an open file, refused before reading when it holds more than
// maxBytes. Throws FileError naming the path.
std::string ReadOpenFile(int fd, const std::string& path, std::size_t maxBytes);

// OpenRegularFile for reading, then ReadOpenFile.
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace qv
