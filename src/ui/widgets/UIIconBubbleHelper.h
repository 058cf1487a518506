#pragma once

namespace lk::gui {
class Widget;
}

/// The red dot put on the top-right corner of whatever wants the player's attention; it stays there if
/// the target moves later. A target has one at most, which shows only while the target does and ends
/// with it.
namespace lk::UIIconBubbleHelper {

void cast(gui::Widget& target);
void remove(const gui::Widget& target);
void castOrRemove(gui::Widget& target, bool isCast);
[[nodiscard]] bool hasBubble(const gui::Widget& target);

} // namespace lk::UIIconBubbleHelper
