#pragma once

#include "engine/gui/Widget.h"

namespace lk {
struct Sprite;
}

namespace lk::gui {

/// A picture stretched over its box; the borders of a nine-sliced one keep their size.
class Image : public Widget {
public:
    const Sprite* sprite() const { return _sprite; }
    void setSprite(const Sprite* sprite) { _sprite = sprite; }
    /// Shows the picture "ui://PACKAGE/NAME", or none for an empty URL.
    void setUrl(std::string_view url);
    const std::string& url() const { return _url; }
    void sizeToPicture();

    /// Multiplies the picture.
    void setColor(Color color) { _color = color; }

protected:
    /// Where the picture goes.
    virtual Rect pictureArea() const { return area(); }

    void paint(const Canvas& canvas) override;
    Widget* widgetAt(Vec2 point) override { return _sprite ? Widget::widgetAt(point) : nullptr; }
    void applyPart(const layout::Part& part) override;
    void applyLook(const layout::Look& look) override;

private:
    const Sprite* _sprite = nullptr;
    std::string _url;
    Color _color;
    bool _isMirrored = false;
};

/// A picture in its own proportions, as large as fits its box and centred in it.
class Loader final : public Image {
private:
    Rect pictureArea() const override;
};

/// Draws a sprite's whole canvas over `area`.
void paintSprite(const Canvas& canvas, const Sprite& sprite, const Rect& area);

} // namespace lk::gui
