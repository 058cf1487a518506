#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

class C3Gem;

/// The marker that rides on the gem that carries the item. Touches pass through it.
class UIC3ItemOnGem : public gui::Bound<UIC3ItemOnGem> {
public:
    static constexpr auto URL = "ui://pp76jm0f770b9";

    /// Shows the marker, under any window that is open.
    void init(C3Gem& gem);

private:
    void follow();

    Ref<C3Gem> _gem;
    gui::Child<gui::Loader> _icon{this, "icon"};
};

} // namespace lk
