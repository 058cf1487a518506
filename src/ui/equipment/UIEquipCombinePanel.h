#pragma once

#include "model/EquipModel.h"
#include "ui/ModalPanel.h"
#include "ui/equipment/UIEquipCombineIcon.h"

namespace lk {

/// Leafs through the recipes that use an item, and makes the one on show.
class UIEquipCombinePanel : public BoundPanel<UIEquipCombinePanel> {
public:
    static constexpr auto URL = "ui://yt01afw4slf3rf";

    /// The item must be a material of some recipe.
    void init(int itemId);

private:
    void showFormular(int index);
    void combine();

    std::vector<CombineFormular> _combineFormularList;
    int _curIndex = 0;
    gui::Child<gui::Controller> _layoutMode{this, "layoutMode"};
    /// Holds the materials and the result, laid out by the "layoutMode" controller.
    gui::Child<gui::Group> _formularGroup{this, "formularGroup"};
    /// "equip0" to "equip2".
    gui::Children<UIEquipCombineIcon, 3> _materials{this, "equip"};
    gui::Child<UIEquipCombineIcon> _equip3{this, "equip3"};
    gui::Child<gui::Button> _combineBtn{this, "combineBtn"};
    gui::Child<gui::Button> _prevBtn{this, "prevBtn"};
    gui::Child<gui::Button> _nextBtn{this, "nextBtn"};
};

} // namespace lk
