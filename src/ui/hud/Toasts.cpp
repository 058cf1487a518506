#include "ui/hud/Toasts.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/gui/Root.h"

namespace lk {
namespace {

constexpr float kSeconds = 3.5F;
constexpr float kRise = 80;

/// Four fifths of the way from the bottom of the screen to the top of its safe area.
Vec2 startPoint() {
    const gui::Root& root = engine().ui();
    const Rect safeArea = root.safeArea();
    return {safeArea.center().x, root.height() - 0.8F * (root.height() - safeArea.y)};
}

} // namespace

void showToast(const std::string& text) {
    auto& label = UIOutLabel::CreateInstance();
    label.setName("toast");
    label.setTitle(text);
    label.setPosition(startPoint());
    engine().ui().addChild(label);
    tween(&label).moveYTo(label.y() - kRise, kSeconds, Ease::Linear).then([&label] { label.dispose(); });
}

} // namespace lk
