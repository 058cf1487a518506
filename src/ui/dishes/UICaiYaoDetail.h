#pragma once

#include "model/CaiYaoVO.h"
#include "ui/widgets/Buttons.h"

namespace lk {

/// A dish up close, with the button that starts its development when it is next in line.
class UICaiYaoDetail : public gui::Bound<UICaiYaoDetail> {
public:
    static constexpr auto URL = "ui://yt01afw4dqzh178";

    void showDish(std::shared_ptr<CaiYaoVO> vo, const CaiYaoGroupVO& group);

private:
    void onConstruct() override;
    void onCashChanged();
    void askToDevelop();

    std::shared_ptr<CaiYaoVO> _curCaiYao;
    gui::Child<gui::Controller> _devState{this, "devState"};
    gui::Child<gui::Graph> _icon{this, "icon"};
    gui::Child<gui::Text> _nameTf{this, "nameTf"};
    gui::Child<gui::Text> _introTf{this, "introTf"};
    gui::Child<gui::Text> _durationTf{this, "durationTf"};
    gui::Child<gui::Text> _priceTf{this, "priceTf"};
    gui::Child<UIBtnYellowCoin> _buyBtn{this, "buyBtn"};
};

} // namespace lk
