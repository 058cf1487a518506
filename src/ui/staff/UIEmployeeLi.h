#pragma once

#include "ui/staff/PersonRow.h"
#include "ui/widgets/Buttons.h"

namespace lk {

/// An employee's loyalty (xiangxinli), which turns red once they are about to quit.
class UIXiangXinLiBar : public gui::Bound<UIXiangXinLiBar, gui::ProgressBar> {
public:
    static constexpr auto URL = "ui://yt01afw4kqznbw";

    void showLoyalty(const EmployeeVO& vo);

private:
    gui::Child<gui::Controller> _mood{this, "mood"};
    /// Drawn as the layout has it.
    gui::Child<gui::Image> _barBg{this, "barBg"};
};

/// One employee in the staff list, with a red dot when they need looking after.
class UIEmployeeLi : public gui::Bound<UIEmployeeLi, PersonRow> {
public:
    static constexpr auto URL = "ui://yt01afw4kqznbo";

    void init(std::shared_ptr<EmployeeVO> vo);

    /// Set as a list is built, and taken by the first row that suggests a training.
    static inline bool oneShotSuggestTrain = false;

private:
    void onConstruct() override;
    void refresh();
    bool wantsAttention() const;

    gui::Child<gui::Graph> _icon{this, "icon"};
    gui::Child<UIXiangXinLiBar> _bar{this, "bar"};
    gui::Child<UIBtnRed> _manageBtn{this, "manageBtn"};
};

} // namespace lk
