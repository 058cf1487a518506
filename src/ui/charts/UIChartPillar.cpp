#include "ui/charts/UIChartPillar.h"

#include "engine/core/Tween.h"
#include "model/DayModel.h"

namespace lk {
namespace {

constexpr float kPillarWidth = 50;
constexpr float kFullHeight = 180;
constexpr float kGrowSeconds = 0.4F;
constexpr float kStaggerSeconds = 0.05F;
/// A value wider than its column is tilted, to keep clear of its neighbours.
constexpr float kTiltDegrees = -50;

} // namespace

void UIChartPillar::reuse(float scale, int day, int index, int value) {
    _title->setText(DayModel::getWeekdayShort(day));
    _valTf->setText(std::to_string(value));
    _valTf->setRotation(_valTf->textSize().x > width() ? kTiltDegrees : 0);

    killTweens(this);
    setPillarHeight(0);
    tween(this)
        .wait(static_cast<float>(index) * kStaggerSeconds)
        .value(
            0, kFullHeight * scale, kGrowSeconds, [this](float height) { setPillarHeight(height); }, Ease::SineOut);
}

void UIChartPillar::setPillarHeight(float height) {
    // The layout anchors the bar at its foot and the value at its centre.
    _pillar->setSize({kPillarWidth, height});
    const float tilt = std::abs(_valTf->rotation()) * kPi / 180;
    const float valueHeight = _valTf->textSize().x * std::sin(tilt) + _valTf->height() * std::cos(tilt);
    _valTf->setY(_pillar->y() - height * _pillar->scale().y - valueHeight / 2);
}

} // namespace lk
