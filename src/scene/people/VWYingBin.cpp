#include "scene/people/VWYingBin.h"

#include "engine/core/Tween.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/loaders/SpriteResModel.h"
#include "foundation/time/IdService.h"
#include "model/DinerModel.h"
#include "scene/people/TXSpriteFrameAnimator.h"

namespace lk {
namespace {
// The head's two poses, upright and tilted; the angle is in degrees.
const Vec2 yoyoPos0{0, Defines::PEOPLE_HEAD_POS};
const Vec2 yoyoPos1{-0.048F, Defines::PEOPLE_HEAD_POS - 0.01F};
constexpr float yoyoRot1 = 15;
constexpr float kSnapSeconds = 0.005F;
/// Two plain frames and a smile take as long as one round of the tilt, so the smile comes with it.
constexpr float kSmileFrameRate = 1;
} // namespace

void VWYingBin::dailySpawn() {
    standBy(GameFacade::mDiner->nextYingBinReadyPos());
}

void VWYingBin::setHeadYoyoEnable(bool isEnabled) {
    killTween(std::exchange(_headYoyoTweenId, 0));
    if (!isEnabled) {
        head().setEnabled(false);
        head().sprite = GameFacade::mSpriteRes->getHeadFrame(headId(), TXDirection::BR);
        return;
    }
    head().frameRate = kSmileFrameRate;
    head().setFrames(GameFacade::mSpriteRes->getHeadSmileAnim(headId()));
    _headYoyoTweenId = IdService::GetNextTweenId();
    tween(&head())
        .id(_headYoyoTweenId)
        .then([this] { head().setEnabled(true); }) // rewinds the frames, which would otherwise drift
        .rotateTo(0, kSnapSeconds)
        .moveTo(yoyoPos0, kSnapSeconds)
        .wait(1.99F)
        .rotateTo(yoyoRot1, kSnapSeconds)
        .moveTo(yoyoPos1, kSnapSeconds)
        .wait(0.99F)
        .loop();
}

} // namespace lk
