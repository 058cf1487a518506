/*
 * Lays out words and paints them as quads, keeping the result of two costly stages. The first
 * breaks the text into lines and depends on words, style and the box allowed; the second places a
 * quad for each visible glyph and depends also on the raster scale and the font generation.
 * setting() makes the lines on demand, and paint() places the quads again only when they are out
 * of date. A text that grows also resizes itself as soon as its words or style change, so
 * measuring happens there and not at painting.
 */
#include "engine/gui/Text.h"

#include "engine/core/Engine.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Paragraphs.h"
#include "engine/gui/Root.h"

namespace lk::gui {
namespace {

/// From the middle of a line down to its baseline, in font sizes.
constexpr float kBaseline = 0.37F;

// Start, Center and End give 0, 0.5 and 1: the part of the free space that goes before the words.
// This relies on the order of the enumerators.
float shareOf(Align align) {
    return static_cast<float>(align) / 2;
}

/// The scale to draw glyphs at. A text at rest gets its exact size; one that is being scaled moves
/// through a few fixed steps, so that an animation cannot flood the glyph cache.
float rasterScaleFor(float screenScale) {
    constexpr std::array kSteps = {0.5F, 1.0F, 1.5F, 2.25F};
    constexpr float kTolerableStretch = 1.15F;
    const float rootScale = engine().ui().scale().x;
    // With a root scale of 2, a screen scale of 2.2 is within 2 x 1 x 1.15 = 2.3 and is drawn at
    // 2, while 2.4 moves on to 3. Beyond the last step the glyphs are stretched.
    for (const float step : kSteps)
        if (screenScale <= rootScale * step * kTolerableStretch)
            return rootScale * step;
    return rootScale * kSteps.back();
}

} // namespace

/// The lines, and the quads that show them at one scale.
struct Text::Setting {
    struct Quad {
        const Texture* texture = nullptr;
        Rect area; ///< in rastered pixels
        Rect uv;
        std::optional<Color> color;
    };

    void place(const TextStyle& style, Vec2 box, float scale);
    void placeLine(const Paragraphs::Line& line, Vec2 pen, const TextStyle& style, bool isOutline);

    Paragraphs paragraphs;
    std::vector<Quad> quads;
    float rasterScale = 0; ///< 0 while the quads are out of date
    // The font generation that the quads were made from. When the fonts have moved on to another,
    // paint() places them anew.
    int generation = 0;
};

void Text::Setting::place(const TextStyle& style, Vec2 box, float scale) {
    rasterScale = scale;
    generation = engine().ui().fonts().generation();
    quads.clear();
    const float fontSize = paragraphs.fontSize();
    // All outlines lie under all letters.
    for (const bool isOutline : {true, false}) {
        if (isOutline && style.outline <= 0)
            continue;
        // The baseline of the first line. In a box 100 high, centred words 30 high with a font
        // size of 24 start at 35, and the baseline lies 24 x 0.87 = 20.88 below that.
        float y = (box.y - paragraphs.size().y) * shareOf(style.verticalAlign) + fontSize * (0.5F + kBaseline);
        for (const Paragraphs::Line& line : paragraphs.lines()) {
            // Room for the outline is kept on both sides. In a box 200 wide with an outline of 2,
            // a centred line of 4 font sizes at 24 is 96 wide and starts at 2 + (200 - 4 - 96) / 2
            // = 52.
            const float x = style.outline + (box.x - 2 * style.outline - line.width * fontSize) * shareOf(style.align);
            placeLine(line, {x * scale, std::round(y * scale)}, style, isOutline);
            y += fontSize * style.lineHeight;
        }
    }
}

void Text::Setting::placeLine(const Paragraphs::Line& line, Vec2 pen, const TextStyle& style, bool isOutline) {
    Fonts& fonts = engine().ui().fonts();
    const float pixelSize = paragraphs.fontSize() * rasterScale;
    const float middle = pen.y - kBaseline * pixelSize;
    const float start = pen.x;
    for (const Paragraphs::Letter& letter : paragraphs.lettersOf(line)) {
        const float advance = letter.glyph.advance * pixelSize;
        if (const Sprite* sprite = letter.picture; sprite && !isOutline) {
            // The longer side is made to fill the advance: a 64 x 32 picture with an advance of 32
            // is shown at 32 x 16, centred on the line. Its drawn part keeps its offset within the
            // full size.
            const float fit = advance / std::max(sprite->size.x, sprite->size.y);
            const Vec2 corner = Vec2{pen.x + advance / 2, middle} + (sprite->drawn.min() - sprite->size / 2.0F) * fit;
            // An explicit colour, because an empty one would be replaced by the text's colour in
            // paint().
            quads.push_back(
                {sprite->texture, Rect::between(corner, corner + sprite->drawn.size() * fit), sprite->uv, Color{}});
        } else if (!sprite) {
            const GlyphPicture& glyph =
                fonts.picture(letter.glyph, pixelSize, isOutline ? style.outline * rasterScale : 0);
            // Only the glyph's place is rounded, not the pen, so errors do not add up: advances of
            // 10.4 put letters at 0, 10 and 21.
            const Rect area{std::round(pen.x) + glyph.area.x, pen.y + glyph.area.y, glyph.area.width,
                            glyph.area.height};
            // A glyph without a texture adds no quad but still moves the pen. Colours from markup
            // apply to the letters and not to their outline.
            if (glyph.texture)
                quads.push_back({glyph.texture, area, glyph.uv, isOutline ? style.outlineColor : letter.color});
        }
        pen.x += advance;
    }
    if (style.isStruck && !isOutline) {
        // Rounded up, so that small letters still get a line at least one pixel thick; 24 pixels
        // give 3.
        const float thickness = std::ceil(pixelSize / 10);
        quads.push_back({nullptr, {start, std::round(middle - thickness / 2), pen.x - start, thickness}});
    }
}

Text::Text() {
    setTouchable(false);
}

Text::~Text() = default;

void Text::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    invalidate();
}

void Text::setStyle(const TextStyle& style) {
    _style = style;
    invalidate();
}

void Text::setMarkup(bool hasMarkup) {
    if (std::exchange(_style.hasMarkup, hasMarkup) != hasMarkup)
        invalidate();
}

Vec2 Text::textSize() const {
    return setting().paragraphs.size();
}

int Text::lineCount() const {
    return static_cast<int>(setting().paragraphs.lines().size());
}

float Text::shownFontSize() const {
    return setting().paragraphs.fontSize();
}

bool Text::overflows() const {
    return setting().paragraphs.overflows();
}

// Drops the lines and quads. A growing text is measured again at once, so its size is right before
// the next paint.
void Text::invalidate() {
    _setting.reset();
    if (_style.fit != Fit::Shrink)
        growToFit();
}

void Text::growToFit() {
    const Vec2 words = textSize();
    // The minimum is applied last and wins over the maximum. Between 50 and 200, words 230.4 wide
    // give 200 and words 20 wide give 50. Rounding up keeps the box from being a fraction too
    // narrow.
    const Vec2 wanted{std::max(minSize().x, std::min(std::ceil(words.x), maxSize().x)),
                      std::max(minSize().y, std::min(std::ceil(words.y), maxSize().y))};
    // Must come before the text's own setSize(), after which the difference would be gone.
    if (_style.fit == Fit::GrowParent && parent())
        parent()->setSize(parent()->size() + wanted - size());
    setSize(wanted);
}

Text::Setting& Text::setting() const {
    // A growing text is broken within its maximum size, not its present one, so its own growth
    // does not alter the lines.
    if (!_setting)
        _setting = std::make_unique<Setting>(
            Setting{Paragraphs(_text, _style, _style.fit == Fit::Shrink ? size() : maxSize())});
    return *_setting;
}

void Text::onResized(Vec2) {
    // For a shrinking text the box decides font size and breaks, so all is redone. Otherwise the
    // lines hold and only the alignment is stale; a raster scale of 0 makes paint() place the
    // quads again.
    if (_style.fit == Fit::Shrink)
        _setting.reset();
    else if (_setting)
        _setting->rasterScale = 0;
}

void Text::paint(const Canvas& canvas) {
    if (_text.empty() || !canvas.toScreen.bounds(area()).overlaps(canvas.list.clip()))
        return;
    const float screenScale = std::max(length(canvas.toScreen.xAxis), length(canvas.toScreen.yAxis));
    const float scale = rasterScaleFor(screenScale);
    Setting& set = setting();
    if (set.rasterScale != scale || set.generation != engine().ui().fonts().generation())
        set.place(_style, size(), scale);

    // On whole pixels a glyph is shown exactly as it was drawn.
    const Vec2 origin{std::round(canvas.toScreen.origin.x), std::round(canvas.toScreen.origin.y)};
    // The quads are in rastered pixels, so the scale they already contain is divided out of the
    // axes.
    const Transform toScreen{canvas.toScreen.xAxis / scale, canvas.toScreen.yAxis / scale, origin};
    // The style's colour is read here and not stored in the quads, which is why setColor() need
    // not invalidate anything.
    for (const Setting::Quad& quad : set.quads)
        canvas.list.addQuad(quad.texture, toScreen, quad.area, quad.uv,
                            quad.color.value_or(_style.color) * canvas.tint);
}

void Text::applyPart(const layout::Part& part) {
    _style = part.style;
    // Without a maximum width the words would never wrap, so the laid-out width becomes the limit
    // and the text grows downwards. It is set before the words, because setText() measures them at
    // once.
    if (_style.fit != Fit::Shrink && maxSize().x == kUnlimited)
        setSizeLimits(minSize(), {width(), maxSize().y});
    if (part.words)
        setText(engine().ui().inBranch(*part.words));
}

void Text::applyLook(const layout::Look& look) {
    Widget::applyLook(look);
    _style.color = look.color.value_or(_style.color);
}

} // namespace lk::gui
