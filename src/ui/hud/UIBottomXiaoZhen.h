#pragma once

#include "ui/hud/FeatureButtons.h"
#include "ui/hud/UIBottomBtnCdHelper.h"

#include <functional>
#include <optional>

namespace lk {

/// The town (xiaozhen) menu: a button for each building, locked until the tutorial opens its feature,
/// with the building's wait and a red dot when there is something to do there.
class UIBottomXiaoZhen : public gui::Bound<UIBottomXiaoZhen> {
public:
    static constexpr auto URL = "ui://yt01afw4q4jjrr";

    /// What the buildings have for the player. The bottom bar works it out, as its map button shows it too.
    struct Wants {
        bool staff = false;
        bool workshop = false;
        bool dish = false;
        bool props = false;
    };

    /// What the bottom bar does for the menu.
    struct Callbacks {
        /// For the close button.
        std::function<void()> onClose;
        /// For the ingredient shop's button; the bottom bar opens the shop, for the town's shop as well.
        std::function<void()> onClickLh;
        /// Whenever a wait changes or runs out.
        std::function<void()> refreshBubbles;
    };

    void init(const Callbacks& callbacks);
    /// The waits and the development button anew.
    void refresh();
    void refreshLocks() const;
    void showWants(const Wants& wants) const;
    void showIngredientShopBubble(bool isWanted) const;
    void showCinemaBubble(bool isWanted) const;

private:
    /// The waits of four of the buttons, made in init once the buttons are bound.
    std::optional<UIBottomBtnCdHelper> _lhBtnCdHelper;
    std::optional<UIBottomBtnCdHelper> _recruitBtnCdHelper;
    std::optional<UIBottomBtnCdHelper> _gjpBtnCdHelper;
    std::optional<UIBottomBtnCdHelper> _djsdBtnCdHelper;

    gui::Child<UIButton1Gjp> _gjpBtn{this, "gjpBtn"};
    gui::Child<UIButton1Rcsc> _recruitBtn{this, "recruitBtn"};
    gui::Child<UIButton1Lh> _lhBtn{this, "lhBtn"};
    gui::Child<UIButton1Djsd> _djsdBtn{this, "djsdBtn"};
    gui::Child<UIButton1Yf> _yfBtn{this, "yfBtn"};
    gui::Child<gui::Button> _dyyBtn{this, "dyyBtn"};
    gui::Child<gui::Text> _title{this, "title"};
    gui::Child<gui::Button> _closeButton{this, "closeButton"};
};

} // namespace lk
