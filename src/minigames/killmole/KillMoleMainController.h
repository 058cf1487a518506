#pragma once

#include "minigames/frame/MinigameController.h"

namespace lk {

/// The scene of the whack-a-mole. It holds only the vegetable garden: the game is played in the HUD.
class KillMoleMainController : public MinigameController {
public:
    /// The play in progress, if it is of this game.
    static Ref<KillMoleMainController> current() { return runningAs<KillMoleMainController>(); }

    KillMoleMainController();

    int timeSeconds() const;
    /// Moles to hit.
    int desiredCount() const;

private:
    void setUp() override;
};

} // namespace lk
