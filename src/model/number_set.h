#pragma once

#include <cstdint>

namespace qv {

// A set of the numbers 0..15, bit k standing for k.
class NumberSet {
public:
    constexpr NumberSet() = default;

    // {k}, or the empty set when k is above 15.
    static constexpr NumberSet Of(unsigned k) { return NumberSet(k > 15 ? 0 : std::uint16_t(1u << k)); }

    // 1..n, cut at 15; empty for n = 0.
    static constexpr NumberSet Range(unsigned n)
    {
        const unsigned top = n > 15 ? 15 : n;
        return NumberSet(std::uint16_t(((1u << (top + 1)) - 1) & ~1u));
    }

    constexpr bool Contains(unsigned k) const { return k <= 15 && (bits_ >> k) & 1u; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint16_t Bits() const { return bits_; }

    constexpr NumberSet operator+(NumberSet o) const { return NumberSet(bits_ | o.bits_); }
    constexpr NumberSet operator-(NumberSet o) const { return NumberSet(bits_ & ~o.bits_); }
    constexpr NumberSet& operator+=(NumberSet o) { return *this = *this + o; }
    constexpr NumberSet& operator-=(NumberSet o) { return *this = *this - o; }
    constexpr bool operator==(const NumberSet&) const = default;

private:
    constexpr explicit NumberSet(std::uint16_t bits) : bits_(bits) {}
    std::uint16_t bits_ = 0;
};

}  // namespace qv
