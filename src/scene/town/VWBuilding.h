#pragma once

#include "engine/world/SpriteNode.h"
#include "scene/Bounce.h"
#include "scene/town/TownFunction.h"

namespace lk {

/// A building of the town. A tap on it asks for its function, if the tutorial has unlocked that.
class VWBuilding final : public SpriteNode {
public:
    /// The cinema of the current map.
    static inline Ref<VWBuilding> recentTheater;

    VWBuilding(TownFunction townFunction, std::vector<Vec2> outline);

    TownFunction townFunction() const { return _townFunction; }

protected:
    void onPointerClick(const PointerEvent&) override;

private:
    bool preCheckUnlock() const;

    TownFunction _townFunction;
    Bounce _bounce{*this};
};

} // namespace lk
