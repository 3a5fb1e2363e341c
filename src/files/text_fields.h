#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// printf-style fields: the text is padded with blanks to the width and
// never cut, so a longer text widens its field.
inline std::string RightAligned(std::string_view text, std::size_t width)
{
    std::string field(width > text.size() ? width - text.size() : 0, ' ');
    return field.append(text);
}

inline std::string LeftAligned(std::string_view text, std::size_t width)
{
    std::string field(text);
    return field.append(width > text.size() ? width - text.size() : 0, ' ');
}

inline std::string RightAligned(long long value, std::size_t width)
{
    return RightAligned(std::to_string(value), width);
}

}  // namespace qv
