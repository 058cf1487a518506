#pragma once

#include "engine/gui/Fonts.h"

#include <optional>
#include <string_view>

namespace lk {
struct Sprite;
}

namespace lk::gui {

/// A text's letters broken into lines, at the largest size that fits a box.
class Paragraphs {
public:
    struct Letter {
        char32_t character = 0;
        Glyph glyph;
        const Sprite* picture = nullptr;
        /// Set by markup, in place of the text's own.
        std::optional<Color> color;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0; ///< in font sizes
    };

    Paragraphs(std::string_view text, const TextStyle& style, Vec2 box);

    const std::vector<Line>& lines() const { return _lines; }
    std::span<const Letter> lettersOf(const Line& line) const {
        return std::span(_letters).subspan(line.first, line.end - line.first);
    }
    float fontSize() const { return _fontSize; }
    Vec2 size() const { return _size; }
    bool overflows() const { return _overflows; }

private:
    void read(std::string_view text, const TextStyle& style);
    /// Takes a tag off the front of `text`; false when none stands there.
    bool readTag(std::string_view& text, std::optional<Color>& color);
    void findBreaks();
    bool fitsAt(float fontSize, const TextStyle& style, Vec2 box, bool maySplitWords);
    void breakLines(float width, bool maySplitWords);
    float widthOf(std::size_t first, std::size_t end) const;
    void addLine(std::size_t first, std::size_t end);

    std::vector<Letter> _letters;
    std::vector<char> _breaks; ///< whether a line may, or must, end after each letter
    std::vector<Line> _lines;
    float _fontSize = 0;
    Vec2 _size{0, 0};
    bool _overflows = false;
};

} // namespace lk::gui
