#pragma once

#include "engine/gui/Component.h"
#include "scene/SceneUi.h"
#include "ui/TXFGUIHelper.h"

#include <functional>

namespace lk {

class SceneOverlay;
class UIBlockShiftMain;
class UIConnect3;
class UIFanFanLeMain;
class UIKillMoleMain;
class UIMain;
class UITappyPlaneMain;

/// The panel manager. It lays the layers of the interface, turns the models' messages into toasts and
/// dialogs, watches the dimmed background and the back key, and plays the night fade.
class UIViewController final : public Object, public SceneUi {
public:
    void init();

    /// The restaurant's HUD.
    UIMain& uiMain();
    void showMain() override;
    void hideMain() override;
    void refreshMain() override;

    void setSyncUIScale(float scale) override;
    void showGuideSquare(const Rect& rect, const std::string& tip) override;
    void hideGuideSquare() override;
    void pickupAllRenqi() override;

    [[nodiscard]] bool hasOpenWindow() const override;
    void showOfflineReport(const PredictReport& report) override;
    void showConfirmBox(const std::string& text, const Object* owner, std::function<void()> onConfirm) override;
    void offerRewardedVideo(const Object* owner, std::function<void(bool)> onEnd) override;
    void showTrainedEmployee(const std::shared_ptr<EmployeeVO>& employee) override;

    /// Darkens the screen for two seconds, under whatever is added to the root after it.
    void playNextDayTrans() override;
    /// The callback runs half-way, in the dark, unless its owner is gone.
    void playNextDayTrans(const Object* owner, std::function<void()> callbackWhenBlackScreen);

    /// The mini-games' HUDs, one slot for each game. Showing creates the HUD and gives it its `init()`
    /// unless the slot holds it already, and only then puts it on top of the root; hiding disposes the
    /// HUD and empties the slot, and does nothing to an empty one. The HUDs belong to the mini-games,
    /// which sit above this layer, so these are templates: each is made where a mini-game uses it and
    /// knows its HUD. The defaulted parameter is only there to put that off; leave it as it is.
    // clang-format off
    template <class Hud = UIConnect3>       Hud& showConnect3UI()   { return showMinigameHud<Hud>(_uiConnect3); }
    template <class Hud = UIConnect3>       void hideConnect3UI()   { hideMinigameHud<Hud>(_uiConnect3); }
    template <class Hud = UIKillMoleMain>   Hud& showKillMoleUI()   { return showMinigameHud<Hud>(_uiKillMoleMain); }
    template <class Hud = UIKillMoleMain>   void hideKillMoleUI()   { hideMinigameHud<Hud>(_uiKillMoleMain); }
    template <class Hud = UIFanFanLeMain>   Hud& showFanFanLeUI()   { return showMinigameHud<Hud>(_uiFanFanLeMain); }
    template <class Hud = UIFanFanLeMain>   void hideFanFanLeUI()   { hideMinigameHud<Hud>(_uiFanFanLeMain); }
    template <class Hud = UITappyPlaneMain> Hud& showTappyPlaneUI() { return showMinigameHud<Hud>(_uiTappyPlaneMain); }
    template <class Hud = UITappyPlaneMain> void hideTappyPlaneUI() { hideMinigameHud<Hud>(_uiTappyPlaneMain); }
    template <class Hud = UIBlockShiftMain> Hud& showBlockShiftUI() { return showMinigameHud<Hud>(_uiBlockShiftMain); }
    template <class Hud = UIBlockShiftMain> void hideBlockShiftUI() { hideMinigameHud<Hud>(_uiBlockShiftMain); }
    // clang-format on

    /// Null while the slot is empty.
    [[nodiscard]] UITappyPlaneMain* uiTappyPlaneMain() const { return _uiTappyPlaneMain.get(); }
    [[nodiscard]] UIBlockShiftMain* uiBlockShiftMain() const { return _uiBlockShiftMain.get(); }

private:
    void initSyncScene();
    void listen();
    void onAlertLabel(const std::string& text);
    void checkIfTouchingModalLayer();
    void checkBackKey();
    template <class Hud>
    static Hud& showMinigameHud(Ref<Hud>& slot) {
        if (!slot) {
            slot = &Hud::CreateInstance();
            slot->init();
            slot->setLayer(UiLayer::kHud);
        }
        TXFGUIHelper::showInRoot(*slot);
        return *slot;
    }
    template <class Hud>
    static void hideMinigameHud(Ref<Hud>& slot) {
        if (slot)
            slot->dispose();
        slot = nullptr;
    }

    Ref<SceneOverlay> _syncSceneContainer;
    Ref<UIMain> _uiMain;
    Ref<UIConnect3> _uiConnect3;
    Ref<UIKillMoleMain> _uiKillMoleMain;
    Ref<UIFanFanLeMain> _uiFanFanLeMain;
    Ref<UITappyPlaneMain> _uiTappyPlaneMain;
    Ref<UIBlockShiftMain> _uiBlockShiftMain;
};

} // namespace lk
