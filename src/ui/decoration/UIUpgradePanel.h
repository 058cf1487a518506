#pragma once

#include "ui/widgets/Buttons.h"
#include "ui/widgets/CdRefreshHelper.h"

namespace lk {

/// The popularity that the restaurant has, against what the next level needs.
class UIProgressBarLarge : public gui::Bound<UIProgressBarLarge, gui::ProgressBar> {
public:
    static constexpr auto URL = "ui://yt01afw4xdjtv3";
};

/// The way to the next level: gather the popularity, send for the builders, wait or pay gems, and finish.
class UIUpgradePanel : public gui::Bound<UIUpgradePanel> {
public:
    static constexpr auto URL = "ui://yt01afw4xdjtv4";

    void init();
    void refresh();

private:
    void showRequirement();
    void onClickUpgrade();
    void onClickFinish();

    CdRefreshHelper _cdRefreshHelper{this};
    gui::Child<gui::Controller> _isUpgrading{this, "isUpgrading"};
    gui::Child<gui::Text> _title{this, "title"};
    gui::Child<gui::Text> _timeTf{this, "timeTf"};
    gui::Child<UIProgressBarLarge> _requirementProg{this, "requirementProg"};
    gui::Child<gui::Button> _upgradeBtn{this, "upgradeBtn"};
    gui::Child<UIBtnYellowGem> _gemFinishBtn{this, "gemFinishBtn"};
    gui::Child<gui::Button> _finishBtn{this, "finishBtn"};
};

} // namespace lk
