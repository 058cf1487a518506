/*
 * Builds a flash and a row of sparks, starts their tweens in the constructor and sets its own
 * removal. Nothing needs to be called after it is created, apart from placing and turning it.
 */
#include "minigames/blockshift/BSLineEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "minigames/blockshift/BSArt.h"

namespace lk {
namespace {

constexpr float kLifeSeconds = 1.2F;
constexpr float kFlashSeconds = 0.45F;
constexpr int kSparks = 24;
constexpr float kHalfLine = 3.8F;

} // namespace

BSLineEffect::BSLineEffect() {
    auto& flash = add<SpriteNode>(BSArt::sprite("flash"), BSArt::kEffectOrder);
    // A quarter of the time to swell, the rest to collapse to no height.
    tween(&flash).scaleTo({1, 1.4F}, kFlashSeconds / 4).scaleTo({1.1F, 0}, kFlashSeconds * 3 / 4, Ease::SineIn);
    // Spreads the sparks evenly from end to end: the first lies at -3.8 and the last at 3.8. The
    // division needs at least two sparks.
    for (int i = 0; i < kSparks; ++i)
        addSpark(std::lerp(-kHalfLine, kHalfLine, static_cast<float>(i) / (kSparks - 1)));
    destroyAfter(kLifeSeconds);
}

void BSLineEffect::addSpark(float x) {
    Random& random = engine().random();
    // No spark outlasts the effect, so each has shrunk to nothing by the time the node goes.
    const float seconds = random.range(kLifeSeconds / 2, kLifeSeconds);
    auto& spark = add<SpriteNode>(BSArt::sprite("spark"), BSArt::kEffectOrder);
    spark.setX(x);
    spark.setScale(random.range(0.7F, 1.4F));
    tween(&spark).moveTo({x + random.range(-0.5F, 0.5F), random.range(-1.4F, 1.4F)}, seconds);
    tween(&spark).rotateTo(random.range(-180.0F, 180.0F), seconds);
    tween(&spark).scaleTo(0, seconds, Ease::SineIn);
}

} // namespace lk
