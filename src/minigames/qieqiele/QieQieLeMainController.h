#pragma once

#include "minigames/frame/MinigameController.h"

namespace lk {

/// The slicing game, which has no rules yet: a cleaver chops for three seconds and the play is won.
class QieQieLeMainController : public MinigameController {
public:
    static inline Ref<QieQieLeMainController> current;

    QieQieLeMainController();

private:
    void setUp() override;
    void gameStart();
};

} // namespace lk
