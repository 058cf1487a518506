#pragma once

#include "engine/gui/TextStyle.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_StrokerRec_;

namespace lk {
class Texture;
}

namespace lk::gui {

/// A character in the typeface that was found for it.
struct Glyph {
    std::uint8_t typeface = 0;
    std::uint16_t index = 0;
    float advance = 0; ///< in font sizes
};

/// A glyph drawn in white at one size. A blank one has no texture.
struct GlyphPicture {
    const Texture* texture = nullptr;
    Rect uv;
    Rect area; ///< pixels from the pen on the baseline
};

/// The typefaces, each opened when first needed, and the glyphs drawn from them so far. Every face falls
/// back on another typeface, since people have Chinese names in every language.
class Fonts {
public:
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    void setJapanese(bool isJapanese);
    Glyph glyph(char32_t character, Face face);
    /// `outline` pixels wider all round. Good until generation() changes.
    const GlyphPicture& picture(Glyph glyph, float pixelSize, float outline);

    /// Starts the pictures afresh when they have piled up, as they do while the window is resized.
    void beginFrame();
    int generation() const { return _generation; }

private:
    enum Typeface : std::uint8_t { kRoundHeavy, kRoundBold, kBrush, kTypefaceCount };

    FT_FaceRec_* open(int typeface);
    Glyph lookUp(char32_t character, Face face);
    GlyphPicture rasterise(Glyph glyph, float pixelSize, float outline);
    GlyphPicture store(const RectInt& area, std::span<const std::uint8_t> rgba);

    FT_LibraryRec_* _library = nullptr;
    FT_StrokerRec_* _stroker = nullptr;
    std::array<FT_FaceRec_*, kTypefaceCount> _typefaces{};
    bool _isJapanese = false;
    std::unordered_map<std::uint32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, GlyphPicture> _pictures;

    // Pictures fill the pages shelf by shelf.
    std::vector<std::unique_ptr<Texture>> _pages;
    std::size_t _page = 0;
    Vec2i _cursor{0, 0};
    int _shelfHeight = 0;
    int _generation = 0;
};

} // namespace lk::gui
