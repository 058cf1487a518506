#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace lk {

/// Seedable random numbers that are the same on every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int range(int min, int max);
    /// From `min` to `max`, both included.
    float range(float min, float max);
    float value() { return range(0.0F, 1.0F); }

    template <class List>
    auto& pick(List& list) {
        if (std::empty(list))
            throw std::out_of_range("drew from an empty list");
        return list[range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint32_t next();

    std::uint64_t _state;
};

} // namespace lk
