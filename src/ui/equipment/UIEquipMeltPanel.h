#pragma once

#include "ui/ModalPanel.h"
#include "ui/equipment/UIEquipCombineIcon.h"

namespace lk {

/// Shows the essences that one piece of equipment would melt into, and melts it.
class UIEquipMeltPanel : public BoundPanel<UIEquipMeltPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4slf3re";

    void init(int itemId);

private:
    void melt(int itemId);

    gui::Child<UIEquipCombineIcon> _equip0{this, "equip0"};
    gui::Child<UIEquipCombineIcon> _equip1{this, "equip1"};
    gui::Child<gui::Button> _meltBtn{this, "meltBtn"};
};

} // namespace lk
