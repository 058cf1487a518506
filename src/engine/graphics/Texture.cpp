#include "engine/graphics/Texture.h"

namespace lk {

void Texture::write(const RectInt& area, std::span<const std::uint8_t> rgba) {
    const auto rowBytes = static_cast<std::size_t>(area.width) * 4;
    for (int row = 0; row < area.height; ++row) {
        const auto target = (static_cast<std::ptrdiff_t>(area.y + row) * _size.x + area.x) * 4;
        std::ranges::copy(rgba.subspan(row * rowBytes, rowBytes), _pixels.begin() + target);
    }
}

} // namespace lk
