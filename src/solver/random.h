#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace qv {

// Seeded draws that come out the same with every standard library: the
// engine is fixed by the standard, its distributions and std::shuffle are not.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // 0 .. n-1 for n >= 1.
    int Below(int n) { return int(engine_() % std::uint32_t(n)); }

    template <typename T>
    void Shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[std::size_t(Below(int(i)))]);
    }

private:
    std::mt19937 engine_;
};

}  // namespace qv
