/*
 * Shrinks RGBA pictures by averaging blocks of two by two texels, and chains that step so that
 * each copy is made from the one before.
 */
#include "engine/graphics/Halving.h"

#include <glm/common.hpp>

namespace lk {

TexelRows halved(std::span<const std::uint8_t> rgba, Vec2i size) {
    constexpr int kChannels = 4;
    const Vec2i half = glm::max(size / 2, Vec2i(1));
    // Where a side has a single texel, the "second" texel along it is the same one again.
    const std::size_t across = size.x > 1 ? kChannels : 0;
    const std::size_t down = size.y > 1 ? static_cast<std::size_t>(size.x) * kChannels : 0;

    TexelRows result{half, std::vector<std::uint8_t>(static_cast<std::size_t>(half.x) * half.y * kChannels)};
    std::uint8_t* out = result.rgba.data();
    for (int y = 0; y < half.y; ++y) {
        // An odd last row or column is never read: 5 by 3 texels give 2 by 1.
        const std::uint8_t* top = rgba.data() + static_cast<std::size_t>(y) * 2 * down;
        for (int x = 0; x < half.x; ++x, top += 2 * across)
            for (int channel = 0; channel < kChannels; ++channel) {
                const std::uint8_t* texel = top + channel;
                // Adding 2 before dividing rounds a half up: a sum of 2 gives 1, and the largest,
                // 1020, still gives 255.
                const int sum = texel[0] + texel[across] + texel[down] + texel[down + across];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    }
    return result;
}

std::vector<TexelRows> halvings(std::span<const std::uint8_t> rgba, Vec2i size, int count) {
    std::vector<TexelRows> copies;
    copies.reserve(count);
    // 8 by 2 texels with a count of 3 give 4 by 1, 2 by 1 and 1 by 1.
    for (int i = 0; i < count; ++i)
        copies.push_back(copies.empty() ? halved(rgba, size) : halved(copies.back().rgba, copies.back().size));
    return copies;
}

} // namespace lk
