/*
 * Breaks styled text into lines and picks the largest tried font size at which they fit a box.
 * read() turns the text into letters, with markup becoming colours and pictures, and findBreaks()
 * asks libunibreak once where lines may end. fitsAt() then breaks and measures the same letters at
 * one size after another. Advances are in font sizes, so the letters need no new glyphs when the
 * size changes. The lines and size of the last attempt are the result.
 */
#include "engine/gui/Paragraphs.h"

#include "engine/core/Engine.h"
#include "engine/gui/Root.h"

#include <linebreak.h>

#include <bit>
#include <charconv>

namespace lk::gui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// Lines break round a picture as they do round an ideograph.
constexpr char32_t kPictureStandIn = 0x4E00;
constexpr float kPictureWidth = 1.35F; // font sizes
constexpr float kSmallestShare = 0.5F;

/// Takes one UTF-8 sequence off the front; a malformed one reads as the replacement character.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length. 0xE4 has three, and the mask 0x0F keeps 4
    // of it; with 0xB8 and 0xAD following, the result is 0x4E2D.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte is not taken, so it can start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
    }
    return character;
}

/// What stands between `open` at the front and the next `close`, all of which is taken off.
std::optional<std::string_view> takeEnclosed(std::string_view& text, std::string_view open, std::string_view close) {
    // Without a closing mark the text stays untouched, and the opening one is read as ordinary
    // letters.
    const std::size_t end = text.starts_with(open) ? text.find(close, open.size()) : std::string_view::npos;
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view inside = text.substr(open.size(), end - open.size());
    text.remove_prefix(end + close.size());
    return inside;
}

bool isBlank(const Paragraphs::Letter& letter) {
    return letter.character <= ' ';
}

} // namespace

Paragraphs::Paragraphs(std::string_view text, const TextStyle& style, Vec2 box) {
    read(text, style);
    findBreaks();
    const float smallest = style.fontSize * kSmallestShare;
    // Shrinking comes before splitting words: a size of 20 is tried whole down to 10 before any
    // word is cut.
    for (float fontSize = style.fontSize; fontSize >= smallest; --fontSize)
        if (fitsAt(fontSize, style, box, false))
            return;
    // Some word is too long for any line, so words may be split.
    for (float fontSize = style.fontSize; fontSize >= smallest; --fontSize)
        if (fitsAt(fontSize, style, box, true))
            return;
    // Nothing fitted, so the lines of the smallest size tried, with words split, remain.
    _overflows = !_letters.empty();
}

void Paragraphs::read(std::string_view text, const TextStyle& style) {
    Fonts& fonts = engine().ui().fonts();
    std::optional<Color> color;
    _letters.reserve(text.size());
    while (!text.empty()) {
        if (style.hasMarkup && readTag(text, color))
            continue;
        const char32_t character = takeCharacter(text);
        // Control characters such as a line feed borrow the glyph of a space, but the letter keeps
        // the real character for findBreaks().
        _letters.push_back({character, fonts.glyph(std::max(character, U' '), style.face), nullptr, color});
    }
}

bool Paragraphs::readTag(std::string_view& text, std::optional<Color>& color) {
    if (const auto hex = takeEnclosed(text, "[color=#", "]")) {
        std::uint32_t rgb = 0;
        std::from_chars(hex->data(), hex->data() + hex->size(), rgb, 16);
        color = Color::rgb(rgb);
    } else if (takeEnclosed(text, "[/color", "]")) {
        color.reset();
    } else if (const auto url = takeEnclosed(text, "[img]", "[/img]")) {
        // A picture that is not found leaves nothing behind, as its tag is already taken off.
        if (const Sprite* picture = engine().ui().picture(*url))
            _letters.push_back({kPictureStandIn, {.advance = kPictureWidth}, picture});
    } else {
        return false;
    }
    return true;
}

void Paragraphs::findBreaks() {
    // The library's setup runs once, on first use.
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    std::vector<utf32_t> characters(_letters.size());
    std::ranges::transform(_letters, characters.begin(), &Letter::character);
    _breaks.resize(characters.size());
    if (!characters.empty())
        set_linebreaks_utf32(characters.data(), characters.size(), "en", _breaks.data());
}

bool Paragraphs::fitsAt(float fontSize, const TextStyle& style, Vec2 box, bool maySplitWords) {
    constexpr float kSlack = 0.01F;
    const float rim = 2 * style.outline;
    // The limit is in font sizes too: a box 200 wide with an outline of 2 leaves about 196, or 9.8
    // at size 20.
    breakLines(style.wraps ? (box.x + kSlack - rim) / fontSize : Widget::kUnlimited, maySplitWords);

    _fontSize = fontSize;
    _size = {0, 0};
    for (const Line& line : _lines)
        _size.x = std::max(_size.x, line.width * fontSize + rim);
    // The first line counts as one font size and each further one as the line height: three lines
    // at size 20 and line height 1.5 make 80.
    if (!_lines.empty())
        _size.y = fontSize * (1 + style.lineHeight * static_cast<float>(_lines.size() - 1));
    // Lines may already be wider than the box by the slack used in breaking, so the width is
    // allowed twice that.
    return _size.x <= box.x + 2 * kSlack && _size.y <= box.y + kSlack;
}

void Paragraphs::breakLines(float width, bool maySplitWords) {
    _lines.clear();
    std::size_t first = 0;
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        used += _letters[i].glyph.advance;
        // Normally the last allowed break in this line. Without one, the cut is either right
        // before this letter or, if words must stay whole, not past `first`, and the line runs on
        // too wide.
        const std::size_t cut = lastBreak > first || !maySplitWords ? lastBreak : i;
        // Blanks may hang over the edge, since addLine() trims them. Requiring the cut to lie past
        // `first` keeps a line from being empty when a single letter is too wide.
        if (used > width && !isBlank(_letters[i]) && cut > first) {
            addLine(std::exchange(first, cut), cut);
            // The letters between the cut and this one move to the new line, so their width is
            // counted again.
            used = widthOf(first, i + 1);
        }
        if (_breaks[i] == LINEBREAK_MUSTBREAK || i + 1 == _letters.size()) {
            addLine(std::exchange(first, i + 1), i + 1);
            used = 0;
        } else if (_breaks[i] == LINEBREAK_ALLOWBREAK) {
            lastBreak = i + 1;
        }
    }
}

float Paragraphs::widthOf(std::size_t first, std::size_t end) const {
    float width = 0;
    for (std::size_t i = first; i < end; ++i)
        width += _letters[i].glyph.advance;
    return width;
}

void Paragraphs::addLine(std::size_t first, std::size_t end) {
    // Trailing blanks, line feeds included, count neither for the width nor as part of the line; a
    // line of blanks alone stays as an empty one.
    while (end > first && isBlank(_letters[end - 1]))
        --end;
    _lines.push_back({first, end, widthOf(first, end)});
}

} // namespace lk::gui
