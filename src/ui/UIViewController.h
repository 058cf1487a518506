#pragma once

#include "engine/gui/Component.h"
#include "scene/SceneUi.h"
#include "ui/TXFGUIHelper.h"

#include <functional>

namespace lk {

class SceneOverlay;
class UIMain;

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

    /// Shows a mini-game's HUD on top of the root. Unless the slot holds it already, it is created and
    /// given its `init()` before it is added.
    template <class Hud>
    Hud& showMinigameHud() {
        Hud* hud = minigameHud<Hud>();
        if (!hud) {
            hud = &Hud::CreateInstance();
            hud->init();
            fillMinigameSlot(*hud);
        }
        TXFGUIHelper::showInRoot(*hud);
        return *hud;
    }
    /// Null unless the slot holds a HUD of that class.
    template <class Hud>
    Hud* minigameHud() const {
        return dynamic_cast<Hud*>(_minigameHud.get());
    }
    /// Disposes the HUD in the slot, if there is one.
    void hideMinigameHud();

private:
    void initSyncScene();
    void listen();
    void checkIfTouchingModalLayer();
    void checkBackKey();
    void fillMinigameSlot(gui::Component& hud);

    Ref<SceneOverlay> _syncSceneContainer;
    Ref<UIMain> _uiMain;
    Ref<gui::Component> _minigameHud;
};

} // namespace lk
