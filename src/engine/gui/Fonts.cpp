/*
 * Finds a typeface for each character, draws its glyph with FreeType and packs the picture into
 * shared textures. glyph() chooses typeface and index, picture() rasterises that glyph at a size
 * and outline, and store() finds it a place; both results are cached. beginFrame() drops the
 * pictures once the pages have piled up and raises the generation, after which references from
 * picture() no longer hold. The glyph choices outlast that, but not a call of setJapanese().
 */
#include "engine/gui/Fonts.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/graphics/Texture.h"
#include "engine/services/Assets.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

namespace lk::gui {
namespace {

// In the order of Typeface, whose values index this array and _typefaces.
constexpr std::array kAddresses = {"Assets/fonts/Mplus2-ExtraBold.otf", "Assets/fonts/Mplus2-Bold.otf",
                                   "Assets/fonts/LXGWWenKai-Bold.ttf"};
constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 4;
constexpr char32_t kFirstEastAsian = 0x2E80;
/// The brush typeface is thickened by this share of its size, to stand beside the round one.
constexpr float kBrushThickening = 0.022F;

// FreeType measures in 64ths of a pixel: 1.5 becomes 96.
FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// FreeType quietly drops the tables that lie past the end of the file; the header still counts them.
bool isCutShort(FT_Face face) {
    // Tag 0 reads the file from its start, where the count is stored high byte first: bytes 0 and
    // 17 mean 17 tables.
    constexpr FT_Long kTableCountOffset = 4;
    std::array<FT_Byte, 2> declared{};
    FT_ULong length = declared.size();
    FT_ULong found = 0;
    return FT_Load_Sfnt_Table(face, 0, kTableCountOffset, declared.data(), &length) != 0 ||
           FT_Sfnt_Table_Info(face, 0, nullptr, &found) != 0 || found < declared[0] * 256U + declared[1];
}

/// White with the bitmap as its alpha, and a clear border that keeps filtering from reaching a neighbour.
std::vector<std::uint8_t> toPaddedRgba(const FT_Bitmap& bitmap) {
    const std::size_t width = bitmap.width + 2;
    std::vector<std::uint8_t> rgba(width * (bitmap.rows + 2) * 4, 0xFF);
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 0;
    for (std::size_t y = 0; y < bitmap.rows; ++y)
        for (std::size_t x = 0; x < bitmap.width; ++x)
            rgba[((y + 1) * width + x + 1) * 4 + 3] = bitmap.buffer[y * bitmap.pitch + x];
    return rgba;
}

} // namespace

Fonts::Fonts() {
    if (FT_Init_FreeType(&_library) != 0 || FT_Stroker_New(_library, &_stroker) != 0)
        throw FatalError("FreeType could not be started");
}

Fonts::~Fonts() {
    // The stroker goes before its library, which closes the opened faces itself.
    FT_Stroker_Done(_stroker);
    FT_Done_FreeType(_library);
}

void Fonts::setJapanese(bool isJapanese) {
    _isJapanese = isJapanese;
    // The language decides between typefaces in lookUp(). The pictures can stay, being keyed by
    // typeface and index.
    _glyphs.clear();
    // A bad file should stop the game at start-up, not at the first word that needs it.
    for (int typeface = 0; typeface < std::ssize(kAddresses); ++typeface)
        open(typeface);
}

FT_Face Fonts::open(int typeface) {
    FT_Face& face = _typefaces[typeface];
    if (!face) {
        // FreeType maps the file, so only the glyphs in use are ever read.
        const std::string path = engine().assets().pathOf(kAddresses[typeface]);
        if (FT_New_Face(_library, path.c_str(), 0, &face) != 0 || isCutShort(face))
            throw FatalError(path + " is missing or damaged");
    }
    return face;
}

Glyph Fonts::glyph(char32_t character, Face face) {
    // The face takes the low two bits, so Face must keep to values below 4.
    const std::uint32_t key = character << 2 | static_cast<std::uint32_t>(face);
    const auto found = _glyphs.find(key);
    return found != _glyphs.end() ? found->second : _glyphs[key] = lookUp(character, face);
}

Glyph Fonts::lookUp(char32_t character, Face face) {
    // The heavy weight would clog an ideograph's many strokes.
    const bool isEastAsian = character >= kFirstEastAsian;
    // First choice, then fallback. The letter A in the Bold face tries round bold, then brush; an
    // ideograph while _isJapanese is false tries the brush first.
    std::array order{face == Face::Bold || isEastAsian ? kRoundBold : kRoundHeavy, kBrush};
    if (face == Face::Brush || (isEastAsian && !_isJapanese))
        std::swap(order[0], order[1]);
    const bool isInFirst = FT_Get_Char_Index(open(order[0]), character) != 0;
    // When neither has the character, index 0 of the fallback remains, the glyph that a font shows
    // for missing ones.
    const Typeface typeface = isInFirst ? order[0] : order[1];

    FT_Face font = open(typeface);
    const FT_UInt index = FT_Get_Char_Index(font, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(font, index, FT_LOAD_NO_SCALE, &advance);
    return {typeface, static_cast<std::uint16_t>(index), static_cast<float>(advance) / font->units_per_EM};
}

const GlyphPicture& Fonts::picture(Glyph glyph, float pixelSize, float outline) {
    // Rounding to quarter pixels lets near sizes share a picture: 20.1 becomes 80 quarters and is
    // drawn at 20. Each value takes 16 bits of the key.
    const auto quarters = [](float pixels) { return static_cast<std::uint16_t>(std::lround(pixels * 4)); };
    const std::uint16_t size = quarters(pixelSize);
    const std::uint16_t border = quarters(outline);
    const std::uint64_t key =
        std::uint64_t{glyph.typeface} << 48 | std::uint64_t{glyph.index} << 32 | std::uint64_t{size} << 16 | border;
    const auto found = _pictures.find(key);
    return found != _pictures.end() ? found->second : _pictures[key] = rasterise(glyph, size / 4.0F, border / 4.0F);
}

GlyphPicture Fonts::rasterise(Glyph glyph, float pixelSize, float outline) {
    FT_Face font = open(glyph.typeface);
    if (FT_Set_Char_Size(font, 0, toFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(font, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    if (glyph.typeface == kBrush) {
        // Emboldening grows the glyph to the right and up, so half is taken back to centre it. At
        // 50 pixels the thickening is 70 of the 64ths, moved back by 35.
        const FT_Pos thickening = toFixed(pixelSize * kBrushThickening);
        FT_Outline_Embolden(&font->glyph->outline, thickening);
        FT_Outline_Translate(&font->glyph->outline, -thickening / 2, -thickening / 2);
    }

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(font->glyph, &shape) != 0)
        return {};
    if (outline > 0) {
        FT_Stroker_Set(_stroker, toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, _stroker, false, true);
    }
    GlyphPicture picture;
    // On success the bitmap replaces the outline in shape, and on failure the outline stays, so
    // the one FT_Done_Glyph() below serves both.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        const Vec2i size{drawn.bitmap.width + 2, drawn.bitmap.rows + 2};
        // A blank glyph, or one too large for a page, gets no texture. FreeType's top counts up
        // from the baseline while y counts down here: a top of 20 gives -21 with the border.
        if (drawn.bitmap.width > 0 && size.x <= kPageSize && size.y <= kPageSize)
            picture = store({drawn.left - 1, -drawn.top - 1, size.x, size.y}, toPaddedRgba(drawn.bitmap));
    }
    FT_Done_Glyph(shape);
    return picture;
}

GlyphPicture Fonts::store(const RectInt& area, std::span<const std::uint8_t> rgba) {
    // A picture 40 wide at x 1000 would end at 1040, past 1024, so it starts a new shelf below the
    // tallest picture of this one.
    if (_cursor.x + area.width > kPageSize)
        _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_cursor.y + area.height > kPageSize) {
        ++_page;
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    // After beginFrame() has started afresh, the textures made earlier are filled again before a
    // new one is added.
    if (_page == _pages.size())
        _pages.push_back(std::make_unique<Texture>(Vec2i{kPageSize, kPageSize}, Texture::Texels::kCoverage));

    const RectInt place{_cursor.x, _cursor.y, area.width, area.height};
    _pages[_page]->write(place, rgba);
    _cursor.x += area.width;
    _shelfHeight = std::max(_shelfHeight, area.height);
    constexpr float kTexel = 1.0F / kPageSize;
    return {_pages[_page].get(), Rect::between(Vec2(place.min()) * kTexel, Vec2(place.max()) * kTexel),
            Rect::between(area.min(), area.max())};
}

void Fonts::beginFrame() {
    // The limit is checked only here, so a frame may run past it and keep the pictures that it is
    // using.
    if (_page < kMostPages)
        return;
    _pictures.clear();
    _page = 0;
    _cursor = {0, 0};
    _shelfHeight = 0;
    ++_generation;
}

} // namespace lk::gui
