#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

/// The night fade. Its layout darkens and brightens by itself, and swallows all input meanwhile.
class UIDayTransDark : public gui::Bound<UIDayTransDark> {
public:
    static constexpr auto URL = "ui://yt01afw4xw4lbl";
};

} // namespace lk
