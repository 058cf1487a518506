#include "minigames/tappyplane/TPPlane.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Tween.h"
#include "minigames/tappyplane/TPDefines.h"
#include "minigames/tappyplane/TPRock.h"
#include "minigames/tappyplane/TappyPlaneMainController.h"
#include "minigames/tappyplane/TappyPlaneNotifyConst.h"

namespace lk {
namespace {

/// Well before the first rock, which stands in the middle of the screen, and level with its star.
constexpr Vec2 kStart{-1.5F, 0.6F};
constexpr float kPropellerX = 0.47F;
/// The share of the way to the wanted speed that each frame covers, however fast the game has become.
constexpr float kSmoothing = 0.05F;
constexpr float kSteepestDegrees = 45;

} // namespace

TPPlane::TPPlane() : SpriteNode(TPDefines::sprite("plane"), TPDefines::kPlaneOrder) {
    setPosition(kStart);
    // The hull and the pilot; the silk of the wings and the tail may brush a rock.
    collider.corners = {{-0.3F, 0}, {-0.15F, -0.17F}, {0.25F, -0.17F}, {0.4F, 0}, {0.2F, 0.22F}, {-0.1F, 0.22F}};
    enableContacts();

    auto& propeller = add<SpriteNode>(TPDefines::sprite("propeller"), TPDefines::kPropellerOrder);
    propeller.setX(kPropellerX);
    tween(&propeller).scaleTo({1, 0.25F}, 0.06F, Ease::SineIn).scaleTo(1, 0.06F, Ease::SineOut).loop();
}

void TPPlane::moveStep(float dt) {
    const float velocity = engine().input().primary().isHeld ? touchUpSpeed : -dropSpeed;
    _smoothVelocity += (velocity - _smoothVelocity) * kSmoothing;
    setY(y() + _smoothVelocity * dt);
    setRotation(std::clamp(_smoothVelocity, -1.0F, 1.0F) * kSteepestDegrees);
}

void TPPlane::playWinAnim() {
    tween(this).moveXTo(x() + 7, 2.5F, Ease::BackIn);
    tween(this).rotateTo(0, 0.2F);
}

void TPPlane::playLoseAnim() {
    constexpr float kSeconds = 0.49F;
    tween(this).rotateTo(-90, kSeconds, Ease::BackOut);
    tween(this).moveYTo(y() - 3, kSeconds, Ease::BackIn);
}

void TPPlane::onContact(Node& other) {
    if (!TappyPlaneMainController::instance()->isFlying())
        return;
    if (other.collider.tag == TPDefines::kRockTag) {
        SfxService::playSfx(SfxService::SFX_TAPPYPLANE_DIE);
        TappyPlaneNotifyConst::GAME_OVER.dispatch();
    } else if (other.collider.tag == TPDefines::kStarTag) {
        TappyPlaneNotifyConst::ADD_SCORE.dispatch();
        dynamic_cast<TPStar&>(other).collect();
    }
}

TPPuff::TPPuff() : SpriteNode(TPDefines::sprite("puff"), TPDefines::kPuffOrder) {
    tween(this).scaleTo(0.2F, 0.9F, Ease::SineIn).then([this] { destroy(); });
}

} // namespace lk
