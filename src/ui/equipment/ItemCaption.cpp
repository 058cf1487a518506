#include "ui/equipment/ItemCaption.h"

#include "foundation/config/ConfigModel.h"
#include "model/OwnItemsModel.h"

namespace lk {
namespace {

/// `details` is a line of flavour, then a line for each bonus.
std::string withBonusesRunOn(const std::string& details, int bonusesPerLine) {
    const std::size_t flavourEnd = details.find('\n');
    if (flavourEnd == std::string::npos)
        return details;
    std::string bonuses = details.substr(flavourEnd + 1);
    int count = 0;
    for (char& letter : bonuses) {
        if (letter == '\n' && ++count % bonusesPerLine != 0)
            letter = ' ';
    }
    return details.substr(0, flavourEnd) + "\n[color=#8CE85A]" + bonuses + "[/color]";
}

} // namespace

void ItemCaption::show(int itemId) const {
    const std::string& name = sheets().itemDic[itemId].name;
    std::string details = OwnItemsModel::getItemDesc(itemId);
    details.erase(0, name.size() + 1);

    _icon->setUrl(OwnItemsModel::getIconUrl(itemId));
    _nameTf->setText(name);
    _descTf->setText(withBonusesRunOn(details, _bonusesPerLine));
}

} // namespace lk
