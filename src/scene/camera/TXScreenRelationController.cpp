#include "scene/camera/TXScreenRelationController.h"

#include "engine/core/Engine.h"

namespace lk {

TXScreenRelationController::TXScreenRelationController(const ScreenFit& fit) : _fit(fit) {
    engine().onLateUpdate.addOnce(this, &TXScreenRelationController::validateImmediately);
}

void TXScreenRelationController::validateImmediately() {
    if (_fit.relation == ScreenRelation::None)
        return;
    const bool keepsBoth = _fit.relation == ScreenRelation::KeepWidthAndHeight;
    const float screenRatio =
        keepsBoth ? engine().screen().aspect() : std::min(engine().screen().aspect(), _fit.maxRatio);
    const Vec2 halfView = Vec2{screenRatio, 1} * cameraOrthographicSize;

    // The scale that keeps the share of the width, and the one that keeps that of the height.
    const Vec2 scales = 2.0F * halfView / _fit.designScreen * IMG_PX_PER_METER;
    const bool fitsWidth = keepsBoth ? scales.x > scales.y : _fit.relation == ScreenRelation::KeepWidth;
    const float toScale = fitsWidth ? scales.x : scales.y;
    const Vec2 slack = halfView - _fit.size / IMG_PX_PER_METER * toScale / 2.0F;

    setScale(toScale);
    setX(_fit.alignX == ScreenXAlign::Left ? -slack.x : _fit.alignX == ScreenXAlign::Right ? slack.x : 0);
    setY(_fit.alignY == ScreenYAlign::Bottom ? -slack.y : _fit.alignY == ScreenYAlign::Top ? slack.y : 0);
}

} // namespace lk
