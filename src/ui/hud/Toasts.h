#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

/// One toast.
class UIOutLabel : public gui::Bound<UIOutLabel> {
public:
    static constexpr auto URL = "ui://yt01afw4h2lqav";
};

/// Short messages that drift up near the top of the screen. All drift at one speed and a new one takes
/// the highest free place, so that none ever covers another.
class Toasts {
public:
    void show(const std::string& text);

private:
    void makeRoomFor(const std::string& text);
    [[nodiscard]] float firstFreeTop(float top, float height) const;

    /// Oldest first.
    std::vector<Ref<UIOutLabel>> _labels;
};

} // namespace lk
