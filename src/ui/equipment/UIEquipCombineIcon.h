#pragma once

#include "ui/equipment/ItemCaption.h"

namespace lk {

struct ItemCount;

/// One term of a recipe: an item that goes in or comes out, and how many.
class UIEquipCombineIcon : public gui::Bound<UIEquipCombineIcon> {
public:
    static constexpr auto URL = "ui://yt01afw4slf3rg";

    void show(const ItemCount& item);
    /// As "owned/needed", in red when short. Returns whether there is enough.
    bool showMaterial(const ItemCount& material);

private:
    static constexpr int kBonusesPerLine = 3;

    ItemCaption _caption{this, kBonusesPerLine};
    gui::Child<gui::Controller> _kind{this, "kind"};
    gui::Child<gui::Text> _numTf{this, "numTf"};
};

} // namespace lk
