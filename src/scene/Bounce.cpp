/*
 * Plays short chains of scale tweens that end at the base scale. With base scale 2, a tap goes to
 * 1.8, then 2.2 by 2.4, then back to 2.
 */
#include "scene/Bounce.h"

#include "engine/core/Tween.h"
#include "foundation/services/SfxService.h"
#include "foundation/time/IdService.h"

namespace lk {
namespace {
const Vec2 kPressed{0.9F, 0.9F};
const Vec2 kTall{1.1F, 1.2F};
const Vec2 kWide{1.2F, 1.1F};
} // namespace

void Bounce::clickResponse() {
    restart().scaleTo(kPressed * _baseScale, 0.05F).scaleTo(kTall * _baseScale, 0.05F).scaleTo(_baseScale, 0.15F);
    SfxService::playSfx(SfxService::SFX_BTN);
}

void Bounce::spawnEffect() {
    restart().scaleTo(kTall * _baseScale, 0.3F).scaleTo(kWide * _baseScale, 0.05F).scaleTo(_baseScale, 0.15F);
}

Tween& Bounce::restart() {
    // Swaps in a fresh id and kills the old tween, so two never pull at the same scale.
    killTween(std::exchange(_scaleTweenId, IdService::GetNextTweenId()));
    return tween(&_target).id(_scaleTweenId);
}

} // namespace lk
