#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Conversions between integers and digit texts in a radix of up to 62,
// digits "0-9", "A-Z", "a-z" in that order (case matters).

// Reads digits from the first character until one is not below the radix;
// errorPos is that character's 1-based position, 0 when every character
// was a digit. Throws RangeError for a character outside the alphabet and
// OverflowError past 32 bits or at the 256th character.
std::int32_t RadixToInt(std::string_view text, std::uint8_t radix, std::uint8_t& errorPos);
std::int32_t RadixToInt(std::string_view text, std::uint8_t radix);
std::int32_t HexToInt(std::string_view text);

// Upper-case hexadecimal, padded with "0" to minDigits; a negative value
// gives its 32-bit two's complement (or nothing when minDigits is 0).
// Throws OverflowError for minDigits 255.
std::string IntToHexText(std::int32_t value, std::uint8_t minDigits);

}  // namespace qv
