/*
 * Moves a sprite in a straight line to its target, then replaces it with a burst that grows, fades
 * and removes itself.
 */
#include "minigames/connect3/C3Missile.h"

#include "engine/core/Tween.h"
#include "foundation/math/TXMath.h"
#include "minigames/connect3/C3Defines.h"

namespace lk {

C3Missile::C3Missile(float speed) : SpriteNode(C3Defines::sprite("missile"), C3Defines::kEffectOrder), _speed(speed) {}

void C3Missile::flyFromToPos(Vec2 fromPos, Vec2 toPos) {
    setPosition(fromPos);
    setRotation(TXMath::getAngleOf2Point(fromPos, toPos));
    // Dividing the distance by the speed keeps the pace equal for near and far targets: 6 cells at
    // 12 a second take half a second.
    tween(this).moveTo(toPos, length(toPos - fromPos) / _speed, Ease::Linear).then([this] { explode(); });
}

void C3Missile::explode() {
    constexpr float kSeconds = C3Durations::GEM_SPRITE_EXPLODE_ANIMATION;
    // Added to the parent, because the missile destroys itself below while the burst still has to
    // play.
    auto& explosion = parent()->add<SpriteNode>(C3Defines::sprite("burst"), C3Defines::kEffectOrder);
    explosion.setPosition(position());
    explosion.setScale(0.3F);
    tween(&explosion).scaleTo(1.3F, kSeconds);
    tween(&explosion).wait(kSeconds / 2).fadeTo(0, kSeconds / 2, Ease::SineIn);
    explosion.destroyAfter(kSeconds);
    destroy();
}

} // namespace lk
