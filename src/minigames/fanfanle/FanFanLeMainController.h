#pragma once

#include "minigames/frame/MinigameController.h"

namespace lk {

/// The scene of the card pairs. It holds only the tea table: the game is played in the HUD.
class FanFanLeMainController : public MinigameController {
public:
    static inline Ref<FanFanLeMainController> current;

    FanFanLeMainController();

    int timeSeconds() const;

private:
    void setUp() override;
};

} // namespace lk
