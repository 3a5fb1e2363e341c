#pragma once

#include <string>
#include <string_view>

namespace qv {

// A path as a message shows it: control bytes as \xNN escapes, everything
// else (names in any script) as it is.
std::string PrintablePath(std::string_view path);

// At most MaxQuotedBytes of untrusted text in double quotes, control and
// non-ASCII bytes as \xNN escapes, "..." after a cut.
inline constexpr std::size_t MaxQuotedBytes = 32;
std::string QuotedExcerpt(std::string_view text);

}  // namespace qv
