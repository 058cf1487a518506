#include "engine/graphics/Texture.h"

#include "engine/services/Files.h"

#include <glm/common.hpp>
#include <zstd.h>

#include <atomic>
#include <cassert>
#include <stdexcept>

namespace lk {

std::uint32_t Texture::nextSerial() {
    static std::atomic<std::uint32_t> made = 0;
    return ++made;
}

std::span<const std::uint8_t> Texture::pixels() const {
    if (isPacked() && _pixels.empty()) {
        std::vector<std::uint8_t> decoded(byteCount());
        if (ZSTD_decompress(decoded.data(), decoded.size(), _packed.data(), _packed.size()) != decoded.size())
            throw std::runtime_error("a page does not decode");
        _pixels = std::move(decoded);
        if (_file)
            _file->letGo(_packed);
    }
    return _pixels;
}

void Texture::write(const RectInt& area, std::span<const std::uint8_t> rgba) {
    assert(!isPacked());
    const auto rowBytes = static_cast<std::size_t>(area.width) * 4;
    for (int row = 0; row < area.height; ++row) {
        const auto target = (static_cast<std::ptrdiff_t>(area.y + row) * _size.x + area.x) * 4;
        std::ranges::copy(rgba.subspan(row * rowBytes, rowBytes), _pixels.begin() + target);
    }
    ++_revision;
    const RectInt& earlier = _changedArea.width > 0 ? _changedArea : area;
    _changedArea = RectInt::between(glm::min(area.min(), earlier.min()), glm::max(area.max(), earlier.max()));
}

void Texture::markUploaded() const {
    _changedArea = {};
    if (isPacked())
        _pixels = std::vector<std::uint8_t>();
}

} // namespace lk
