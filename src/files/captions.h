#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The clock panel's text: minutes right-aligned in 4, seconds in 2.
std::string ClockText(std::int32_t seconds);

// The main window's title: the program, the puzzle and its best time.
std::string TitleText(std::string_view puzzleName, std::int32_t bestTime);

}  // namespace qv
