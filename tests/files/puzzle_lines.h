/*
 * Supplies a small puzzle as text lines, with helpers to extend it and to join lines into a file's
 * text.
 */
#pragma once

#include <string>
#include <vector>

namespace qv::test {

// The 3 x 4 board of board_fixture.h's MakeExampleBoard as puzzle text.
inline const std::vector<std::string> ExampleLines{
    "   3   4",
    "+---+---+",
    "|  2|   |",
    "| +-+-+ |",
    "| |  4| |",
    "+-+   +-+",
    "|1|   | |",
    "+-+---+-+",
};

// The last line gets its line end too.
inline std::string WithLineEnds(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The first list is taken by value, so the shared example lines stay as they are.
inline std::vector<std::string> Concat(std::vector<std::string> lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

}  // namespace qv::test
