/*
 * Keeps a set as one 32-bit mask, so adding, testing and comparing members are plain integer
 * operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace qv {

// A set of the enumerators of a small enumeration, written {fsBold, fsUnderline}.
template <typename E>
class SmallSet {
public:
    constexpr SmallSet() = default;
    constexpr SmallSet(E member) : bits_(Bit(member)) {}
    constexpr SmallSet(std::initializer_list<E> members)
    {
        for (E member : members)
            bits_ |= Bit(member);
    }

    constexpr void Include(E member) { bits_ |= Bit(member); }
    constexpr bool Contains(E member) const { return (bits_ & Bit(member)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint32_t Bits() const { return bits_; }
    friend constexpr bool operator==(SmallSet, SmallSet) = default;

private:
    // The enumerator's value must lie in 0..31, as a wider shift is undefined. Here fsBold (0)
    // gives 1 and fsUnderline (2) gives 4, so the two together have Bits() 5.
    static constexpr std::uint32_t Bit(E member) { return std::uint32_t{1} << static_cast<unsigned>(member); }

    std::uint32_t bits_ = 0;
};

}  // namespace qv
