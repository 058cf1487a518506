#pragma once

#include "model/CaiYaoVO.h"
#include "ui/widgets/Buttons.h"

namespace lk {

/// The strip that counts the running development down and offers to finish it for gems.
class UICaiYaoDeveloping : public gui::Bound<UICaiYaoDeveloping> {
public:
    static constexpr auto URL = "ui://yt01afw4qmh617c";

    /// Follows whichever dish is in development now.
    void refreshAndSchedule();

private:
    void onConstruct() override;
    void onRefreshDevProgress();
    void offerSpeedUp();

    /// Null while no development runs.
    std::shared_ptr<CaiYaoVO> _vo;
    int _speedUpPrice = 0;
    gui::Child<UIBtnYellowGem> _speedupBtn{this, "speedupBtn"};
    gui::Child<gui::Text> _timerTf{this, "timerTf"};
    gui::Child<gui::Text> _cdIntro{this, "cdIntro"};
    gui::Child<gui::Graph> _iconGraph{this, "iconGraph"};
};

} // namespace lk
