#include "files/text_file.h"

#include "files/file_errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace qv {

namespace {

// A stale temporary file of an interrupted save must not block the next
// one, so a few names are tried, each opened only if it does not exist.
constexpr int TemporaryNameTries = 100;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FileError SaveError(const std::string& path, const std::string& reason)
{
    return FileError("cannot save " + path + ": " + reason);
}

std::string OpenTemporary(const std::string& path, FilePtr& file)
{
    for (int n = 0; n < TemporaryNameTries; ++n) {
        std::string name = path + ".tmp" + (n > 0 ? std::to_string(n) : "");
        errno = 0;
        file.reset(std::fopen(name.c_str(), "wbx"));
        if (file)
            return name;
        if (errno != EEXIST)
            throw SaveError(path, std::strerror(errno));
    }
    throw SaveError(path, "no free name for a temporary file");
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    lines.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    auto start = text.begin();
    while (start != text.end()) {
        const auto end = std::find_if(start, text.end(), isBreak);
        lines.emplace_back(start, end);
        const bool crlf = end != text.end() && *end == '\r' && end + 1 != text.end() && end[1] == '\n';
        start = end == text.end() ? end : end + (crlf ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> LoadTextLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!in || error)
        throw FileError("cannot open " + path);
    std::string text(size, '\0');
    if (!in.read(text.data(), std::streamsize(size)))
        throw FileError("cannot read " + path);
    return SplitLines(text);
}

void SaveTextFile(const std::string& path, std::string_view content)
{
    FilePtr file;
    const std::string temporary = OpenTemporary(path, file);
    const bool written = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size();
    const int closed = std::fclose(file.release());
    std::error_code error;
    if (written && closed == 0)
        std::filesystem::rename(temporary, path, error);
    if (!written || closed != 0 || error) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        std::filesystem::remove(temporary, error);
        throw SaveError(path, reason);
    }
}

void SaveTextLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const std::string& line : lines)
        content.append(line).append("\r\n");
    SaveTextFile(path, content);
}

}  // namespace qv
