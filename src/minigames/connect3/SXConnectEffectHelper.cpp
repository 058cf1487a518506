/*
 * Draws beams for the marks that clear lines or squares; the other marks get none here. Line beams
 * slide towards the middle of the board as they lengthen, while square beams grow on the spot.
 */
#include "minigames/connect3/SXConnectEffectHelper.h"

#include "engine/core/Tween.h"
#include "minigames/connect3/C3Defines.h"

namespace lk {
namespace {

using C3Defines::getGemPos;

// A beam eight cells long and centred on cell 3 reaches from -1 to 7, which covers columns 0 to 5
// as well as rows 0 to 6.
constexpr int kMiddleCell = 3;
// Ordered so that the first three entries give the columns of the small square and all five give
// those of the large one.
constexpr int kSquareColumns[]{0, -1, 1, 2, -2};

} // namespace

void SXConnectEffectHelper::castEffect(const C3GemVO& fromGem, GemEffectType effectType) {
    using enum GemEffectType;
    // Cross passes both this test and the next, so it gets two beams.
    if (effectType == Row || effectType == Cross)
        castSpriteAnim(fromGem.color, true, getGemPos(fromGem), getGemPos(kMiddleCell, fromGem.y),
                       _toScaleLongFullscreen);
    if (effectType == Col || effectType == Cross)
        castSpriteAnim(fromGem.color, false, getGemPos(fromGem), getGemPos(fromGem.x, kMiddleCell),
                       _toScaleLongFullscreen);
    if (effectType == Square3)
        castSquare(fromGem, 3, _toScaleLong3);
    if (effectType == Square5)
        castSquare(fromGem, 5, _toScaleLong5);
}

void SXConnectEffectHelper::castSquare(const C3GemVO& fromGem, int cells, Vec2 toScaleLong) {
    for (const int offset : std::span(kSquareColumns).first(cells)) {
        const Vec2 place = getGemPos(fromGem.x + offset, fromGem.y);
        castSpriteAnim(fromGem.color, false, place, place, toScaleLong);
    }
}

void SXConnectEffectHelper::castSpriteAnim(int color, bool isHorizontal, Vec2 startPos, Vec2 endPos, Vec2 toScaleLong) {
    constexpr float kSeconds = C3Durations::GEM_SPRITE_EXPLODE_ANIMATION;
    auto& beam =
        _parent.add<SpriteNode>(C3Defines::sprite("shuxiao_" + std::to_string(color)), C3Defines::kEffectOrder);
    beam.name = "beam";
    beam.setPosition(startPos);
    // The picture is upright, so a quarter turn lays it along a row and the same length scales
    // serve both directions.
    beam.setRotation(isHorizontal ? 90 : 0);
    beam.setScale(_fromScale);
    tween(&beam).moveTo(endPos, kSeconds, Ease::SineOut);
    tween(&beam).scaleTo(toScaleLong, kSeconds, Ease::SineOut);
    beam.destroyAfter(kSeconds);
}

} // namespace lk
