#pragma once

#include "ui/ModalPanel.h"
#include "ui/widgets/Buttons.h"

namespace lk {

struct PredictReport;

/// Tells what the restaurant did while the player was away, and offers to double the takings for gems.
class UIOfflineReportPanel : public BoundPanel<UIOfflineReportPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4z0stbm";

    void init(const PredictReport& report);

private:
    void showFigures(const PredictReport& report);
    void onClickDoubleUseGem();
    void offerVideo();

    int _gemPrice = 0;
    int _bonusCoins = 0;
    gui::Child<gui::Text> _tf{this, "tf"};
    gui::Child<gui::Text> _daysTf{this, "daysTf"};
    gui::Child<gui::Text> _happyTf{this, "happyTf"};
    gui::Child<gui::Text> _coinTf{this, "coinTf"};
    gui::Child<gui::Text> _salaryTf{this, "salaryTf"};
    gui::Child<gui::Text> _descTf{this, "descTf"};
    gui::Child<gui::Text> _issueTf{this, "issueTf"};
    gui::Child<UIBtnYellowGem> _doubleBtn{this, "doubleBtn"};
    gui::Child<gui::Button> _okBtn{this, "okBtn"};
};

} // namespace lk
