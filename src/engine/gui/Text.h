#pragma once

#include "engine/gui/TextStyle.h"
#include "engine/gui/Widget.h"

namespace lk::gui {

/// Words in a box, wrapped, aligned and shrunk to fit. With markup on, "[color=#rrggbb]…[/color]"
/// colours a stretch and "[img]URL[/img]" sets a picture in the line. Touches pass through by default.
class Text final : public Widget {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    Color color() const { return _style.color; }
    void setColor(Color color) { _style.color = color; }
    void setMarkup(bool hasMarkup);

    // The words as laid out.
    Vec2 textSize() const;
    int lineCount() const;
    /// Less than the style's when they had to shrink.
    float shownFontSize() const;
    /// True when even the smallest letters do not fit the box.
    bool overflows() const;

private:
    struct Setting;

    void paint(const Canvas& canvas) override;
    void onResized(Vec2 growth) override;
    void applyPart(const layout::Part& part) override;
    void applyLook(const layout::Look& look) override;

    void invalidate();
    void growToFit();
    Setting& setting() const;

    std::string _text;
    TextStyle _style;
    /// Made when first needed and kept until the words, the style or the box change.
    mutable std::unique_ptr<Setting> _setting;
};

} // namespace lk::gui
