#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace lk {

/// What the tutorial asks of the scene and the windows above it. The base class is an empty stage, on
/// which nothing is shown and every moment is calm.
class TutorialStage : public Object {
public:
    /// No window is open, and the player is neither decorating nor in a mini-game.
    [[nodiscard]] virtual bool isCalmMoment() const { return true; }

    virtual void hideDiner() {}
    /// Builds the hidden restaurant up before the player's eyes.
    virtual void createDiner() {}
    virtual void setTimePaused(bool /*isPaused*/) {}
    /// Sends in the first customer.
    virtual void shuaFirstClient() {}
    virtual void focusAtTile(Vec2i /*tile*/) {}
};

} // namespace lk
