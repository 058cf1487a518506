#pragma once

#include "engine/gui/Widgets.h"
#include "foundation/PlayerProgressVO.h"

namespace lk {

/// The progress of the player's own work, over the stove or the counter where it is done.
class UIProgressBar : public gui::Bound<UIProgressBar, gui::ProgressBar> {
public:
    static constexpr auto URL = "ui://yt01afw4irlzro";

    void setProgressData(const PlayerProgressVO& vo);

private:
    void onConstruct() override;
    void update();

    PlayerProgressVO _vo;
    /// Drawn as the layout has them.
    gui::Child<gui::Image> _border{this, "border"};
    gui::Child<gui::Image> _barBg{this, "barBg"};
};

/// The tutorial's frame round what the player is to tap, with a pointing hand and a tip.
class UIGuideSquare : public gui::Bound<UIGuideSquare> {
public:
    static constexpr auto URL = "ui://yt01afw4py6lbj";

    /// `rect` is in the world.
    void showAtRect(const Rect& rect, std::string_view tip);

private:
    void onConstruct() override;
    void place();
    void placeTip();

    Rect _rect;
    /// Drawn, and pulsed by the layout's own transition, as the layout has it.
    gui::Child<gui::Image> _square{this, "square"};
    gui::Child<gui::Group> _tip{this, "tip"};
    gui::Child<gui::Text> _tf{this, "tf"};
};

/// A popularity token that lies on the floor until it is collected.
class UIDropItem : public gui::Bound<UIDropItem> {
public:
    static constexpr auto URL = "ui://yt01afw4py6lbi";

    /// Hops up from near a point of the world, and then beats like a heart.
    void dropAt(Vec2 worldPos);

private:
    gui::Child<gui::Loader> _icon{this, "icon"};
};

} // namespace lk
