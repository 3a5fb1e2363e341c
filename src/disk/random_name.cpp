/*
 * Draws each character independently, so characters may repeat.
 */
#include "disk/random_name.h"

namespace qv {

std::string RandomNamePart(std::mt19937_64& random, std::size_t chars)
{
    // Both bounds are inclusive: 62 characters give indexes 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, RandomNameAlphabet.size() - 1);
    std::string part;
    for (std::size_t i = 0; i < chars; ++i)
        part += RandomNameAlphabet[pick(random)];
    return part;
}

}  // namespace qv
