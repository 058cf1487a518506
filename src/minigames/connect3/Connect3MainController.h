#pragma once

#include "minigames/frame/MinigameController.h"

namespace lk {

class C3GameLayer;

/// The scene of the match-3, which is won by exploding the gem that carries the mission's item and lost
/// only by quitting. A training has no item to find, so it is lost at once.
class Connect3MainController : public MinigameController {
public:
    /// The play in progress, if it is of this game.
    static Ref<Connect3MainController> current() { return runningAs<Connect3MainController>(); }

    Connect3MainController();

    void startGame();

    /// Gems to explode before the item appears.
    int desiredCount() const { return _desiredCount; }
    int targetItemId() const { return _targetItemId; }
    std::string targetIconUrl() const;
    C3GameLayer& c3Layer() const { return *_c3Layer; }

private:
    void setUp() override;
    void prepareGame();

    Ref<C3GameLayer> _c3Layer;
    int _desiredCount = 0;
    int _targetItemId = 0;
};

} // namespace lk
