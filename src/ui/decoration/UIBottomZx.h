#pragma once

#include "ui/decoration/UIUpgradePanel.h"

namespace lk {

class VWStaticItem;

/// The bar that takes the bottom bar's place during decoration (zx). Its page follows what the player
/// is doing, and offers only what is safe then: there is no way out while the furniture is hidden.
class UIBottomZx : public gui::Bound<UIBottomZx> {
public:
    static constexpr auto URL = "ui://yt01afw4fq9daw";

    void init();
    void refresh() { _upgradePanel->refresh(); }

private:
    void onStaticItemSelected(const VWStaticItem& item);

    gui::Child<gui::Controller> _state{this, "state"};
    gui::Child<UIUpgradePanel> _upgradePanel{this, "upgradePanel"};
    gui::Child<gui::Button> _buyBtn{this, "buyBtn"};
    gui::Child<gui::Button> _floorBtn{this, "floorBtn"};
    gui::Child<gui::Button> _exitBtn{this, "exitBtn"};
    gui::Child<gui::Button> _exitFloorBtn{this, "exitFloorBtn"};
    gui::Child<gui::Button> _rotateBtn{this, "rotateBtn"};
    gui::Child<gui::Button> _sellBtn{this, "sellBtn"};
    gui::Child<gui::Button> _exitStaticitem{this, "exitStaticitem"};
    gui::Child<gui::Button> _cancelBuyBtn{this, "cancelBuyBtn"};
    gui::Child<gui::Button> _confirmBuyBtn{this, "confirmBuyBtn"};
};

} // namespace lk
