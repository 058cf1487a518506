/*
 * Builds a rock's collider and star from its template, for standing and hanging rocks alike, as
 * the sign of reach turns the whole shape over. The plane tells rock from star by the collider's
 * tag and calls collect() on a star it touches.
 */
#include "minigames/tappyplane/TPRock.h"

#include "engine/core/Tween.h"
#include "minigames/tappyplane/TPDefines.h"

namespace lk {
namespace {

// A rock's shape lies a little inside its picture and a star's a little outside, so that a close call
// goes the player's way.
constexpr float kFootHalfWidth = 0.5F;
constexpr float kShoulderHalfWidth = 0.1F;
constexpr float kShoulderShare = 0.8F;
constexpr float kTipShare = 0.97F;
constexpr Vec2 kStarSize{0.7F, 0.8F};
constexpr float kStarDistance = 1.1F;

} // namespace

TPRock::TPRock(const TPRockTemplate& rock) : SpriteNode(TPDefines::sprite(rock.spriteName), TPDefines::kRockOrder) {
    const float shoulder = rock.reach * kShoulderShare;
    // For a reach of -2 the shoulders lie at -1.6, the tip at -1.94 and the star's centre at -3.1.
    collider.corners = {{-kFootHalfWidth, 0},
                        {-kShoulderHalfWidth, shoulder},
                        {0, rock.reach * kTipShare},
                        {kShoulderHalfWidth, shoulder},
                        {kFootHalfWidth, 0}};
    collider.tag = TPDefines::kRockTag;
    add<TPStar>().setY(rock.reach + std::copysign(kStarDistance, rock.reach));
}

TPStar::TPStar() {
    collider = Collider::box(kStarSize);
    collider.tag = TPDefines::kStarTag;
    // Only the picture pulses; the collider belongs to the star itself and keeps its size.
    auto& picture = add<SpriteNode>(TPDefines::sprite("star"), TPDefines::kStarOrder);
    tween(&picture).scaleTo(1.12F, 0.5F, Ease::SineInOut).scaleTo(1, 0.5F, Ease::SineInOut).loop();
}

void TPStar::collect() {
    constexpr float kFlashSeconds = 0.35F;
    // The flash hangs from the star's parent, since the star itself is destroyed below.
    auto& flash = parent()->add<SpriteNode>(TPDefines::sprite("flash"), TPDefines::kStarOrder);
    flash.setPosition(position());
    tween(&flash).scaleTo(1.8F, kFlashSeconds);
    tween(&flash).fadeTo(0, kFlashSeconds, Ease::SineIn).then([&flash] { flash.destroy(); });
    destroy();
}

} // namespace lk
