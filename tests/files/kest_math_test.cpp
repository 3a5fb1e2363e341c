/*
 * Checks the conversions between text and 32-bit integers in a given radix, mostly by tables of
 * edge cases. Reading distinguishes a character that is merely too large for the radix, which ends
 * the number, from one outside the alphabet, which throws.
 */
#include "files/kest_math.h"
#include "model/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(RadixToIntTest, StopsAtTheFirstCharacterThatIsNoDigitOfTheRadix)
{
    struct Case {
        std::string text;
        std::uint8_t radix;
        std::int32_t value;
        std::uint8_t errorPos;
    };
    // Digits run 0-9, A-Z, a-z, so case matters: "a" is 36 and no hex digit. "12G4" stops at G,
    // the third character, and keeps 0x12; position 0 means no error.
    const Case cases[] = {
        {"", 16, 0, 0},
        {"1F", 16, 31, 0},
        {"a", 16, 0, 1},
        {"12G4", 16, 0x12, 3},
        {"zz", 62, 61 * 62 + 61, 0},
        {"Zz", 36, 35, 2},
        {"2147483647", 10, 2147483647, 0},
        {"7", 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a position left unset shows up.
        std::uint8_t errorPos = 99;
        EXPECT_EQ(RadixToInt(c.text, c.radix, errorPos), c.value) << c.text;
        EXPECT_EQ(errorPos, c.errorPos) << c.text;
        EXPECT_EQ(RadixToInt(c.text, c.radix), c.value) << c.text;
    }
    EXPECT_EQ(HexToInt("1F"), 31);
    EXPECT_EQ(HexToInt("a"), 0);
}

TEST(RadixToIntTest, FailsOutsideTheAlphabetAndBeyondItsWidths)
{
    EXPECT_THROW(HexToInt("-1"), RangeError);
    EXPECT_THROW(HexToInt("1 "), RangeError);
    EXPECT_THROW(HexToInt("\xff"), RangeError);
    EXPECT_THROW(RadixToInt("2147483648", 10), OverflowError);
    // This is 2 to the power of 32, one more than 32 bits hold.
    EXPECT_THROW(HexToInt("100000000"), OverflowError);
    EXPECT_EQ(HexToInt(std::string(255, '0')), 0);
    EXPECT_THROW(HexToInt(std::string(256, '0')), OverflowError);
    // The conversion ends before the position counter would overflow.
    EXPECT_EQ(HexToInt("1G" + std::string(300, '0')), 1);
}

TEST(IntToHexTextTest, PadsAndShiftsAsUnsigned)
{
    struct Case {
        std::int32_t value;
        std::uint8_t minDigits;
        std::string text;
    };
    // Negative values show their 32-bit pattern and are padded with zeros, not F: -2 in ten digits
    // is 00FFFFFFFE. With a minimum of 0, both 0 and -1 give an empty text.
    const Case cases[] = {
        {0, 0, ""},  {0, 1, "0"},         {12, 1, "C"},         {255, 1, "FF"},
        {31, 4, "001F"}, {-1, 1, "FFFFFFFF"}, {-1, 0, ""}, {-2, 10, "00FFFFFFFE"},
        {2147483647, 0, "7FFFFFFF"}, {0, 254, std::string(254, '0')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntToHexText(c.value, c.minDigits), c.text) << c.value << " " << int(c.minDigits);
    EXPECT_THROW(IntToHexText(1, 255), OverflowError);
}

}  // namespace
}  // namespace qv
