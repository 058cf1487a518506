#pragma once

#include "engine/gui/Component.h"

#include <functional>

namespace lk {

class UIMain;

/// The panel manager. It lays the layers of the interface, turns the models' messages into toasts and
/// dialogs, watches the dimmed background and the back key, and plays the night fade.
class UIViewController : public Object {
public:
    void init();
    /// The restaurant's HUD.
    UIMain& uiMain();

    /// Darkens the screen for two seconds; the callback runs half-way, unless its owner is gone.
    void playNextDayTrans(const Object* owner, std::function<void()> callbackWhenBlackScreen);

    /// Shows a mini-game's HUD, which is created and given its `init()` unless the slot holds it already.
    template <class Hud>
    Hud& showMinigameHud() {
        Hud* hud = minigameHud<Hud>();
        if (!hud) {
            hud = &Hud::CreateInstance();
            fillMinigameSlot(*hud);
            hud->init();
        }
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
    void fillMinigameSlot(gui::Component& hud);

    Ref<gui::Component> _minigameHud;
};

} // namespace lk
