/*
 * Makes raw bytes fit to show in a message by replacing selected ones with four-character hex
 * escapes.
 */
#include "disk/escaped_text.h"

namespace qv {

namespace {

bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

std::string Escape(unsigned char c)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    // The high four bits pick the first digit, the low four the second: 0x1B becomes \x1B.
    return {'\\', 'x', Digits[c >> 4], Digits[c & 0xF]};
}

}  // namespace

std::string PrintablePath(std::string_view path)
{
    std::string shown;
    for (const unsigned char c : path)
        shown += IsControl(c) ? Escape(c) : std::string(1, char(c));
    return shown;
}

std::string QuotedExcerpt(std::string_view text)
{
    std::string shown = "\"";
    // Escaping the backslash too keeps a literal \x41 in the text distinct from an escape made
    // here.
    for (const unsigned char c : text.substr(0, MaxQuotedBytes))
        shown += IsControl(c) || c >= 0x80 || c == '\\' || c == '"' ? Escape(c) : std::string(1, char(c));
    return shown + (text.size() > MaxQuotedBytes ? "\"..." : "\"");
}

}  // namespace qv
