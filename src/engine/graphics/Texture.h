#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace lk {

class MappedFile;

/// A picture that a back end can draw from: rows of straight-alpha RGBA bytes, top first. It is either
/// written to, like the glyph cache, or a compressed atlas page, decoded only when somebody looks.
class Texture {
public:
    /// What a back end has made of the texture; freed with it.
    struct Upload {
        virtual ~Upload() = default;
    };

    /// What the texels of a texture that is written to may be.
    enum class Texels : std::uint8_t {
        kColour,
        /// White, with how much of the texel a shape covers in its alpha, as a glyph is drawn: a back end
        /// may keep the alpha alone and read it back as white.
        kCoverage,
    };

    /// Transparent, to be written to.
    explicit Texture(Vec2i size, Texels texels = Texels::kColour)
        : _size(size), _isCoverage(texels == Texels::kCoverage), _pixels(byteCount()) {}
    /// `packed` is a zstd frame of the rows, and must outlive the texture. Where it lies in `file`, its
    /// memory is let go of after each decoding.
    Texture(Vec2i size, std::string_view packed, bool isDrawnAtOwnSize, const MappedFile* file = nullptr)
        : _size(size), _packed(packed), _file(file), _isDrawnAtOwnSize(isDrawnAtOwnSize) {}

    /// Tells this texture from every other that the process makes, even one later at the same address.
    std::uint32_t serial() const { return _serial; }
    /// Counts the writes that may change a picture drawn from what was written before them, so that it
    /// can tell whether it is out of date. Triangles drawn from a texture of coverage, as glyphs are, are
    /// given only what was written to it; so there a write into texels never written, with a transparent
    /// edge, beside no earlier write without one, changes none: filtering reads at most half a texel past
    /// what a triangle was given, and where a transparent edge meets a transparent edge nothing shows. In
    /// a texture of colour, which may be drawn whole, every write counts.
    std::uint32_t revision() const { return _revision; }

    Vec2i size() const { return _size; }
    bool isPacked() const { return !_packed.empty(); }
    /// Whether every texel is white and only its alpha tells, as for Texels::kCoverage.
    bool isCoverage() const { return _isCoverage; }
    /// A page drawn much smaller than its texels, as the world is from afar, wants smaller copies.
    bool wantsSmallerCopies() const { return isPacked() && !_isDrawnAtOwnSize; }
    /// Throws when a page does not decode. Different textures may be decoded on different threads.
    std::span<const std::uint8_t> pixels() const;
    /// Replaces an area with tightly packed rows.
    void write(const RectInt& area, std::span<const std::uint8_t> rgba);
    /// The alpha of an area, in tightly packed rows of one byte a texel; of an area written since
    /// markUploaded(), once a back end has a copy.
    std::vector<std::uint8_t> alphaOf(const RectInt& area) const;

    std::unique_ptr<Upload>& upload() const { return _upload; }
    /// The areas written to since markUploaded(), once a back end has a copy; none before.
    std::span<const RectInt> changedAreas() const { return _changedAreas; }
    /// The back end has the pixels as they are now, so a page lets go of its decoded copy, and a texture
    /// that is written to of the memory of its texels: from then on, pixels() holds only the areas
    /// written since.
    void markUploaded() const;

private:
    std::size_t byteCount() const { return static_cast<std::size_t>(_size.x) * _size.y * 4; }

    static std::uint32_t nextSerial();
    /// An area written to, and whether the texels along its edge were all transparent.
    struct Written {
        RectInt area;
        bool isEdgeClear;
    };

    /// Raises the revision where a write of `rgba` to `area` may change what was drawn before, and in a
    /// texture of coverage remembers where it went.
    void countWrite(const RectInt& area, std::span<const std::uint8_t> rgba);
    /// Whether a write to `area`, whose edge `hasClearEdge` says is transparent, changes nothing that a
    /// triangle drawn from an earlier write may show.
    bool isFresh(const RectInt& area, bool hasClearEdge) const;
    static bool isEdgeClear(const RectInt& area, std::span<const std::uint8_t> rgba);

    std::uint32_t _serial = nextSerial();
    std::uint32_t _revision = 0;
    Vec2i _size;
    std::string_view _packed;
    const MappedFile* _file = nullptr;
    bool _isDrawnAtOwnSize = true;
    bool _isCoverage = false;
    mutable std::vector<std::uint8_t> _pixels;
    mutable std::vector<RectInt> _changedAreas;
    /// Of a texture of coverage, every area written to, or one around them all once they are many.
    std::vector<Written> _written;
    mutable std::unique_ptr<Upload> _upload;
};

} // namespace lk
