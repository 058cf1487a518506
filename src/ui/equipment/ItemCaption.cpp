#include "ui/equipment/ItemCaption.h"

#include "model/OwnItemsModel.h"

namespace lk {
namespace {

/// The flavour, then the bonuses on a line of their own, so many to a line.
std::string withBonusesRunOn(const ItemDescription& item, int bonusesPerLine) {
    if (item.bonuses.empty())
        return item.flavour;
    std::string bonuses;
    for (std::size_t i = 0; i < item.bonuses.size(); ++i) {
        if (i > 0)
            bonuses += i % static_cast<std::size_t>(bonusesPerLine) == 0 ? '\n' : ' ';
        bonuses += item.bonuses[i];
    }
    return item.flavour + "\n[color=#8CE85A]" + bonuses + "[/color]";
}

} // namespace

void ItemCaption::show(int itemId) const {
    const ItemDescription item = OwnItemsModel::getItemDescription(itemId);
    _icon->setUrl(OwnItemsModel::getIconUrl(itemId));
    _nameTf->setText(item.name);
    _descTf->setText(withBonusesRunOn(item, _bonusesPerLine));
}

} // namespace lk
