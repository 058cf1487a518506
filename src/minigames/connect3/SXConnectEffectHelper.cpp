#include "minigames/connect3/SXConnectEffectHelper.h"

#include "engine/core/Tween.h"
#include "minigames/connect3/C3Defines.h"

namespace lk {
namespace {

using C3Defines::getGemPos;

// The beam's length and a cell's size, in pixels of the art.
constexpr float artWidth = 330;
constexpr float gemCellW = 150;
constexpr float kScalePerCell = gemCellW / artWidth;
constexpr Vec2 kFromScale{1.2F, kScalePerCell};

constexpr int kMiddleCell = 3;
constexpr int kWholeBoardCells = 8;
constexpr int kSquareColumns[]{0, -1, 1, 2, -2};

} // namespace

void SXConnectEffectHelper::castEffect(const C3GemVO& fromGem, GemEffectType effectType) {
    using enum GemEffectType;
    if (effectType == Row || effectType == Cross)
        castSpriteAnim(fromGem.color, true, getGemPos(fromGem), getGemPos(kMiddleCell, fromGem.y), kWholeBoardCells);
    if (effectType == Col || effectType == Cross)
        castSpriteAnim(fromGem.color, false, getGemPos(fromGem), getGemPos(fromGem.x, kMiddleCell), kWholeBoardCells);
    if (effectType == Square3)
        castSquare(fromGem, 3);
    if (effectType == Square5)
        castSquare(fromGem, 5);
}

void SXConnectEffectHelper::castSquare(const C3GemVO& fromGem, int cells) {
    for (const int offset : std::span(kSquareColumns).first(cells)) {
        const Vec2 place = getGemPos(fromGem.x + offset, fromGem.y);
        castSpriteAnim(fromGem.color, false, place, place, cells);
    }
}

void SXConnectEffectHelper::castSpriteAnim(int color, bool isHorizontal, Vec2 startPos, Vec2 endPos, int toCells) {
    constexpr float kSeconds = C3Durations::GEM_SPRITE_EXPLODE_ANIMATION;
    auto& beam =
        _parent.add<SpriteNode>(C3Defines::sprite("shuxiao_" + std::to_string(color)), C3Defines::kEffectOrder);
    beam.name = "beam";
    beam.setPosition(startPos);
    beam.setRotation(isHorizontal ? 90 : 0);
    beam.setScale(kFromScale);
    tween(&beam).moveTo(endPos, kSeconds, Ease::SineOut);
    tween(&beam).scaleTo({1, kScalePerCell * static_cast<float>(toCells)}, kSeconds, Ease::SineOut);
    beam.destroyAfter(kSeconds);
}

} // namespace lk
