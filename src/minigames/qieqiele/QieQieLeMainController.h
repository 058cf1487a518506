#pragma once

#include "minigames/frame/MinigameController.h"

namespace lk {

/// The slicing game, which has no rules yet: a cleaver chops for three seconds and the play is won.
class QieQieLeMainController : public MinigameController {
public:
    /// The play in progress, if it is of this game.
    static Ref<QieQieLeMainController> current() { return runningAs<QieQieLeMainController>(); }

    QieQieLeMainController();

private:
    void setUp() override;
    void gameStart();
};

} // namespace lk
