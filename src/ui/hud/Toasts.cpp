#include "ui/hud/Toasts.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/gui/Root.h"

namespace lk {
namespace {

constexpr float kSeconds = 3.5F;
constexpr float kRise = 80;
constexpr float kGap = 4;
constexpr std::size_t kMostAtOnce = 6;

/// Four fifths of the way from the bottom of the screen to the top of its safe area.
Vec2 startPoint() {
    const gui::Root& root = engine().ui();
    const Rect safeArea = root.safeArea();
    return {safeArea.center().x, root.height() - 0.8F * (root.height() - safeArea.y)};
}

} // namespace

void Toasts::show(const std::string& text) {
    makeRoomFor(text);
    auto& label = UIOutLabel::CreateInstance();
    label.setName("toast");
    label.setTitle(text);
    const Vec2 start = startPoint();
    label.setPosition({start.x, firstFreeTop(start.y, label.height())});
    engine().ui().addChild(label);
    tween(&label).moveYTo(label.y() - kRise, kSeconds, Ease::Linear).then([&label] { label.dispose(); });
    _labels.emplace_back(&label);
}

void Toasts::makeRoomFor(const std::string& text) {
    for (const Ref<UIOutLabel>& label : _labels) {
        if (label && label->title() == text)
            label->dispose();
    }
    std::erase(_labels, Ref<UIOutLabel>());
    if (_labels.size() == kMostAtOnce) {
        _labels.front()->dispose();
        _labels.erase(_labels.begin());
    }
}

float Toasts::firstFreeTop(float top, float height) const {
    std::vector<Rect> taken;
    for (const Ref<UIOutLabel>& label : _labels)
        taken.push_back(label->box());
    std::ranges::sort(taken, {}, &Rect::y);
    for (const Rect& box : taken) {
        if (top + height > box.yMin())
            top = std::max(top, box.yMax() + kGap);
    }
    return top;
}

} // namespace lk
