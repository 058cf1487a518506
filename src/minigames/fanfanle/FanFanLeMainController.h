#pragma once

#include "minigames/frame/MinigameController.h"

namespace lk {

/// The scene of the card pairs. It holds only the tea table: the game is played in the HUD.
class FanFanLeMainController : public MinigameController {
public:
    /// The play in progress, if it is of this game.
    static Ref<FanFanLeMainController> current() { return runningAs<FanFanLeMainController>(); }

    FanFanLeMainController();

    int timeSeconds() const;

private:
    void setUp() override;
};

} // namespace lk
