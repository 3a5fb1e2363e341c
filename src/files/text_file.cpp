/*
 * Converts between file content and lines without their ends. Loading drops a byte order mark and
 * splits at any of the usual breaks; saving puts CR LF after each line, so mixed line ends come
 * out uniform.
 */
#include "files/text_file.h"

#include "disk/regular_file.h"
#include "disk/safe_save.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    // Counting LFs only sizes the reservation; a text with lone CRs may give more lines and the
    // vector then grows.
    lines.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    const auto isCr = [](char c) { return c == '\r'; };
    auto start = text.begin();
    while (start != text.end()) {
        const auto end = std::find_if(start, text.end(), isBreak);
        lines.emplace_back(start, end);
        if (end == text.end())
            break;
        const auto afterCrs = std::find_if_not(end, text.end(), isCr);
        // Without an LF after the run, each CR ends a line of its own: CR CR between "a" and "b"
        // gives "a", "" and "b", while CR CR LF gives "a" and "b". At a plain LF the run is empty
        // and the same test holds.
        const bool crsThenLf = afterCrs != text.end() && *afterCrs == '\n';
        start = crsThenLf ? afterCrs + 1 : end + 1;
    }
    return lines;
}

std::vector<std::string> PuzzleTextLines(std::string_view content)
{
    if (content.starts_with(ByteOrderMark))
        content.remove_prefix(ByteOrderMark.size());
    return SplitLines(content);
}

std::vector<std::string> LoadTextLines(const std::string& path)
{
    return PuzzleTextLines(ReadRegularFile(path, MaxPuzzleFileBytes));
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string content;
    for (const std::string& line : lines)
        content.append(line).append("\r\n");
    return content;
}

void SaveTextLines(const std::string& path, const std::vector<std::string>& lines)
{
    SaveFileContent(path, JoinLines(lines));
}

}  // namespace qv
