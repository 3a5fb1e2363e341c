#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace qv {

// The characters of the random part of the names the program gives its own
// files: safe in a file name on every system, and case makes them many.
inline constexpr std::string_view RandomNameAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// chars characters drawn from RandomNameAlphabet.
std::string RandomNamePart(std::mt19937_64& random, std::size_t chars);

}  // namespace qv
