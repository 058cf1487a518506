#pragma once

#include "ui/ModalPanel.h"
#include "ui/widgets/UINumStepper.h"

namespace lk {

struct TXCsvShicai;

/// Asks how much of an ingredient to buy. It starts at the last quantity bought, or at what the cash covers.
class UIFoodCheckoutPanel : public BoundPanel<UIFoodCheckoutPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjcj";

    /// `finalPrice` is for one unit.
    void init(const TXCsvShicai& csvShicai, int finalPrice);

private:
    void setBuyNum(int num);
    void finishBuyShiCai();

    int _csvId = 0;
    int _finalPrice = 0;
    int buyNum = 0;
    int totalPrice = 0;
    gui::Child<gui::Loader> _icon{this, "icon"};
    gui::Child<gui::Text> _nameTf{this, "nameTf"};
    gui::Child<gui::Text> _priceTf{this, "priceTf"};
    gui::Child<gui::Text> _descTf{this, "descTf"};
    gui::Child<UINumStepper> _numStepper{this, "numStepper"};
    gui::Child<gui::Button> _okBtn{this, "okBtn"};
};

} // namespace lk
