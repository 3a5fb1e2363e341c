/*
 * Turns digit texts into integers and back through one alphabet, in which a character's index is
 * its value. Reading ends in the three-argument RadixToInt, which stops at a digit too large for
 * the radix but throws for a character that is no digit at all.
 */
#include "files/kest_math.h"

#include "disk/escaped_text.h"
#include "model/errors.h"

#include <limits>

namespace qv {

namespace {

constexpr std::string_view DigitAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int MaxPosition = 255;

}  // namespace

std::int32_t RadixToInt(std::string_view text, std::uint8_t radix, std::uint8_t& errorPos)
{
    errorPos = 0;
    std::int64_t result = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t position = i + 1;
        if (position > MaxPosition)
            throw OverflowError("digit text longer than 255 characters");
        const std::size_t value = DigitAlphabet.find(text[i]);
        if (value == std::string_view::npos)
            throw RangeError(QuotedExcerpt(text.substr(i, 1)) + " is not a digit");
        // With radix 16, "12G" gives 18 and errorPos 3: what was read before the stop is kept.
        if (value >= radix) {
            errorPos = std::uint8_t(position);
            break;
        }
        // The result is below 2^31 before each step and the radix below 256, so 64 bits hold the
        // product until the check.
        result = result * radix + std::int64_t(value);
        if (result > std::numeric_limits<std::int32_t>::max())
            throw OverflowError(QuotedExcerpt(text) + " does not fit 32 bits");
    }
    return std::int32_t(result);
}

std::int32_t RadixToInt(std::string_view text, std::uint8_t radix)
{
    std::uint8_t errorPos = 0;
    return RadixToInt(text, radix, errorPos);
}

std::int32_t HexToInt(std::string_view text)
{
    return RadixToInt(text, 16);
}

std::string IntToHexText(std::int32_t value, std::uint8_t minDigits)
{
    if (minDigits == std::numeric_limits<std::uint8_t>::max())
        throw OverflowError("255 hexadecimal digits");
    std::string text;
    std::int32_t rest = value;
    // For -1 with minDigits 1, the first pass shifts in a zero and leaves 0x0FFFFFFF, now
    // positive, so the loop goes on to "FFFFFFFF".
    while (text.size() < minDigits || rest > 0) {
        text.insert(text.begin(), DigitAlphabet[std::uint32_t(rest) & 0xF]);
        rest = std::int32_t(std::uint32_t(rest) >> 4);
    }
    return text;
}

}  // namespace qv
