/*
 * Reads, writes and inspects files for the disk tests, in binary mode so that line ends stay as
 * they are.
 */
#pragma once

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

namespace qv::test {

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// lstat describes a symbolic link itself, not the file it leads to.
inline struct stat StatusOf(const std::string& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
}

}  // namespace qv::test
