#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace lk {

/// A picture that a back end can draw from: rows of straight-alpha RGBA bytes, top first. It is either
/// written to, like the glyph cache, or a compressed atlas page, decoded only when somebody looks.
class Texture {
public:
    /// What a back end has made of the texture; freed with it.
    struct Upload {
        virtual ~Upload() = default;
    };

    /// Transparent, to be written to.
    explicit Texture(Vec2i size) : _size(size), _pixels(byteCount()) {}
    /// `packed` is a zstd frame of the rows, and must outlive the texture.
    Texture(Vec2i size, std::string_view packed, bool isDrawnAtOwnSize)
        : _size(size), _packed(packed), _isDrawnAtOwnSize(isDrawnAtOwnSize) {}

    Vec2i size() const { return _size; }
    bool isPacked() const { return !_packed.empty(); }
    /// A page drawn much smaller than its texels, as the world is from afar, wants smaller copies.
    bool wantsSmallerCopies() const { return isPacked() && !_isDrawnAtOwnSize; }
    /// Throws when a page does not decode. Different textures may be decoded on different threads.
    std::span<const std::uint8_t> pixels() const;
    /// Replaces an area with tightly packed rows.
    void write(const RectInt& area, std::span<const std::uint8_t> rgba);

    std::unique_ptr<Upload>& upload() const { return _upload; }
    /// The area written to since markUploaded(); empty when there is none.
    const RectInt& changedArea() const { return _changedArea; }
    /// The back end has the pixels as they are now, so a page lets go of its decoded copy.
    void markUploaded() const;

private:
    std::size_t byteCount() const { return static_cast<std::size_t>(_size.x) * _size.y * 4; }

    Vec2i _size;
    std::string_view _packed;
    bool _isDrawnAtOwnSize = true;
    mutable std::vector<std::uint8_t> _pixels;
    mutable RectInt _changedArea;
    mutable std::unique_ptr<Upload> _upload;
};

} // namespace lk
