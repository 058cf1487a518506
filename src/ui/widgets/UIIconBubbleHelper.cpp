/*
 * Hangs a dot beside a widget and lists the pair, so that a second cast is ignored and remove can
 * find the dot. The dot is a sibling of its target, not a child, so a callback in every frame
 * copies the target's visibility and disposes of the dot once the target is gone.
 */
#include "ui/widgets/UIIconBubbleHelper.h"

#include "engine/core/Tween.h"
#include "engine/gui/Binding.h"

namespace lk::UIIconBubbleHelper {
namespace {

constexpr float kUnseenScale = 0.0001F;
constexpr float kPopSeconds = 0.4F;

struct Mark {
    Ref<const gui::Widget> target;
    Ref<gui::Widget> bubble;
};

std::vector<Mark> bubbleDicBtnKey;

gui::Widget* bubbleOf(const gui::Widget& target) {
    // Dots can end without remove being called. Sweeping before the search keeps such entries from
    // being found and from piling up.
    std::erase_if(bubbleDicBtnKey, [](const Mark& mark) { return !mark.bubble; });
    const auto found = std::ranges::find_if(bubbleDicBtnKey, [&](const Mark& mark) { return mark.target == &target; });
    return found == bubbleDicBtnKey.end() ? nullptr : found->bubble.get();
}

/// The dot stays where it was put, but shows only while its target does, and ends with it.
void keepWith(gui::Widget& bubble, const gui::Widget* target) {
    if (target)
        bubble.setVisible(target->isShown());
    else
        bubble.dispose();
}

} // namespace

void cast(gui::Widget& target) {
    // Without a parent there is nothing to hang the dot on, so the call does nothing and has to be
    // repeated once the target has been added.
    if (hasBubble(target) || !target.parent())
        return;
    gui::Component& bubble = gui::create("ui://corepack/IconBubble");
    target.parent()->addChild(bubble);
    bubble.setPosition({target.box().xMax(), target.box().yMin()});
    // Done once right away, so that the dot of a hidden target is not left visible until the
    // callback first runs.
    keepWith(bubble, &target);
    bubble.everyFrameLate([&bubble, marked = Ref(&target)] { keepWith(bubble, marked.get()); });
    bubble.setScale(kUnseenScale);
    tween(&bubble).scaleTo(1, kPopSeconds);
    bubbleDicBtnKey.push_back({&target, &bubble});
}

void remove(const gui::Widget& target) {
    if (gui::Widget* bubble = bubbleOf(target))
        bubble->dispose();
}

void castOrRemove(gui::Widget& target, bool isCast) {
    if (isCast)
        cast(target);
    else
        remove(target);
}

bool hasBubble(const gui::Widget& target) {
    return bubbleOf(target) != nullptr;
}

} // namespace lk::UIIconBubbleHelper
