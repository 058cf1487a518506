#pragma once

#include "ui/hud/UIBottomBtnCdHelper.h"
#include "ui/hud/UIBottomXiaoZhen.h"

#include <optional>

namespace lk {

struct OwnItemVO;
enum class TownFunction;

/// The buttons that open the game's panels, the town menu and the turbo button. A button is locked
/// until the tutorial opens its feature, shows that feature's wait, and gets a red dot when there is
/// something to do behind it. The bar hides while a window is open.
class UIBottomBar : public gui::Bound<UIBottomBar> {
public:
    static constexpr auto URL = "ui://yt01afw4ufptah";

    void init();
    void refresh();

    void refreshBubbles();
    void checkBubbles4Employees();
    void checkBubblesForCk();
    void checkBubbles4Theater();

    /// The player has tapped a popularity token, which counts towards turbo mode.
    void onStarCollected();

private:
    void initButtons();
    void listen();
    void setTownMenuOpen(bool isOpen);
    void toggleTownMenu();
    void startTurbo();
    void onClickLh();
    void onClickFoodWarehouse();
    void onUnlockedList();
    void onUnlocked(int unlockId);
    void onReqTownFunction(TownFunction function);
    void onItemNumChanged(const std::shared_ptr<OwnItemVO>& item, int change);
    void onGuideActChanged();
    void onDevChanged();
    void onEmployeeWarningChanged();
    void onCelueStarted();
    void onOnceWinChanged(int numOpen);
    void onFoodFly(Vec2 rootPos, int itemId);
    void onEquipFly(Vec2 rootPos, int itemId);

    /// Made in init, once the button is bound. The town menu keeps the waits of its own buttons.
    std::optional<UIBottomBtnCdHelper> _ygBtnCdHelper;
    /// Tokens tapped since turbo mode was last started.
    int collectedStar = 0;

    gui::Child<gui::Controller> _xiaozhen{this, "xiaozhen"};
    gui::Child<UIBottomXiaoZhen> _xiaozhenMenu{this, "xiaozhenMenu"};
    gui::Child<UIButton1Yg> _ygBtn{this, "ygBtn"};
    gui::Child<gui::Button> _lsckBtn{this, "lsckBtn"};
    gui::Child<gui::Button> _djckBtn{this, "djckBtn"};
    gui::Child<gui::Button> _bbBtn{this, "bbBtn"};
    gui::Child<UIMapBtn> _mapBtn{this, "mapBtn"};
    gui::Child<gui::Button> _settingsBtn{this, "settingsBtn"};
    gui::Child<gui::Button> _turboBtn{this, "turboBtn"};
};

} // namespace lk
