#pragma once

#include "ui/ModalPanel.h"
#include "ui/charts/UIChartPillar.h"

namespace lk {

/// The last week of one measure of the business as seven bars, and a button for each measure.
class UIChartsPanel : public BoundPanel<UIChartsPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4jp6zqz";

    void init();

private:
    static constexpr int kDays = 7;
    /// Columns of the daily statistics, and the keys of their names.
    static constexpr std::array _chartFields{"zijin",
                                             "shouru",
                                             "zhichu",
                                             "chunlirun",
                                             "gongzi",
                                             "clientCount",
                                             "deliveredClientCount",
                                             "runAwayClientCount"};

    void onClickChartBtn(int index);
    void showChartFor(std::string_view field);

    gui::Children<gui::Button, _chartFields.size()> _btns{this, "btn"};
    /// Each takes its twin's place while that measure is shown.
    gui::Children<gui::Button, _chartFields.size()> _greenBtns{this, "greenBtn"};
    gui::Children<UIChartPillar, kDays> _pillars{this, "pillar"};
};

} // namespace lk
