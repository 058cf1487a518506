#include "scene/camera/TXScreenRelationController.h"

#include "engine/core/Engine.h"

#include <utility>

namespace lk {

TXScreenRelationController::TXScreenRelationController(const ScreenFit& fit) : _fit(fit) {
    enableUpdate();
}

void TXScreenRelationController::update() {
    if (std::exchange(_needValidate, false) || engine().screen().size != _fittedTo)
        validateImmediately();
}

void TXScreenRelationController::validateImmediately() {
    _fittedTo = engine().screen().size;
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
    // Along a side with no alignment the node stays where it was put.
    if (_fit.alignX != ScreenXAlign::None)
        setX(_fit.alignX == ScreenXAlign::Left ? -slack.x : _fit.alignX == ScreenXAlign::Right ? slack.x : 0);
    if (_fit.alignY != ScreenYAlign::None)
        setY(_fit.alignY == ScreenYAlign::Bottom ? -slack.y : _fit.alignY == ScreenYAlign::Top ? slack.y : 0);
}

} // namespace lk
