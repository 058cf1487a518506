#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

/// The picture and the description of a piece of equipment or an essence, as a member of the row that
/// shows them. The name is set apart as a heading, and the bonuses run on in green.
class ItemCaption {
public:
    explicit ItemCaption(gui::Component* row, int bonusesPerLine = 2)
        : _bonusesPerLine(bonusesPerLine), _icon{row, "icon"}, _nameTf{row, "nameTf"}, _descTf{row, "descTf"} {}

    void show(int itemId) const;

private:
    int _bonusesPerLine;
    gui::Child<gui::Loader> _icon;
    gui::Child<gui::Text> _nameTf;
    gui::Child<gui::Text> _descTf;
};

} // namespace lk
