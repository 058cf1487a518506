#pragma once

#include "model/SaleItemVO.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/PricedRow.h"

namespace lk {

struct Sprite;

/// One look for a wall or for the floor: the one in use, one to take from the store, or one to buy.
/// Both of its buttons ask for the same thing, since the model uses stored pieces before it charges.
class SkinRow : public PricedRow {
protected:
    void onConstruct() override;
    void showSkin(const SaleOrRestoreItemVO& entry, const Sprite* picture, bool isCurrent);

    SaleOrRestoreItemVO _vo;

private:
    gui::Child<gui::Controller> _state{this, "state"};
    gui::Child<gui::Graph> _icon{this, "icon"};
    gui::Child<UIBtnRed> _useBtn{this, "useBtn"};
    gui::Child<gui::Text> _kuCunTf{this, "kuCunTf"};
    gui::Child<gui::Text> _currentTf{this, "currentTf"};
};

} // namespace lk
