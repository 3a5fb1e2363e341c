#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// open(2) with a mode, as a plain function.
int OpenWithMode(const char* path, int flags, mode_t mode);

// The system calls through which a save creates, writes and commits its
// file, so that tests can make them fail as a full disk, a failing device
// or a folder closed to new files does.
struct SaveCalls {
    int (*Create)(const char*, int, mode_t) = OpenWithMode;
    ssize_t (*Write)(int, const void*, std::size_t) = ::write;
    int (*Sync)(int) = ::fsync;
    int (*Close)(int) = ::close;
};

// Replaces the content of the file at path and nothing else about it: a
// symbolic link is followed and its target written; the permission bits,
// and the owner and group where the system allows, stay. The content goes
// to a temporary file beside the target, is flushed and takes the target's
// place by a rename, and the folder is flushed after it, so that a failure
// or a power cut leaves the old file or the new one. In a folder that takes
// no new files a writable file is written in place. Throws FileError "cannot
// save PATH: why" for a read-only file, a folder, a FIFO, a device or any
// failed call; the old file then stays as it was.
void SaveFileContent(const std::string& path, std::string_view content, const SaveCalls& calls = {});

// SaveFileContent for a file of the program's own folder, which nobody else
// is meant to place there: a symbolic link at the path is replaced by the
// file, never followed.
void SaveOwnFileContent(const std::string& path, std::string_view content, const SaveCalls& calls = {});

// Removes what interrupted saves left in the folder: regular files named as
// a save names its temporary file, last changed longer ago than age, so
// that a save still under way keeps its file. What cannot be removed stays.
void RemoveLeftoverTemporaries(const std::string& folder, std::chrono::seconds age);

// Throws the FileError that a save of path would throw before writing
// anything, so that long work is not started for a target it cannot reach.
void CheckSaveTarget(const std::string& path);

}  // namespace qv
