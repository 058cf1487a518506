#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

/// One day of a chart: a bar that grows from the floor, with its value riding on top.
class UIChartPillar : public gui::Bound<UIChartPillar> {
public:
    static constexpr auto URL = "ui://yt01afw4jp6zr2";

    /// `scale` is the share of the full height; a later `index` starts growing later.
    void reuse(float scale, int day, int index, int value);

private:
    void setPillarHeight(float height);

    gui::Child<gui::Graph> _pillar{this, "pillar"};
    gui::Child<gui::Text> _valTf{this, "valTf"};
    gui::Child<gui::Text> _title{this, "title"};
};

} // namespace lk
