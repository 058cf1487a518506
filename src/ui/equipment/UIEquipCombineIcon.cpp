/*
 * Fills one recipe term with its picture, text and count. showMaterial runs show first, then
 * replaces the bare count with the owned and needed numbers and colours them.
 */
#include "ui/equipment/UIEquipCombineIcon.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "model/EquipModel.h"
#include "model/OwnItemsModel.h"

namespace lk {
namespace {

constexpr Color kEnough{1, 1, 1};
constexpr Color kShort{1, 0, 0};

} // namespace

void UIEquipCombineIcon::show(const ItemCount& item) {
    const bool isEquipment = sheets().itemDic[item.csvId].type == Defines::ITEM_TYPE_EQUIPMENT;
    _kind->setSelectedPage(isEquipment ? "equipment" : "essence");
    _caption.show(item.csvId);
    _numTf->setText(std::to_string(item.count));
}

bool UIEquipCombineIcon::showMaterial(const ItemCount& material) {
    const int owned = GameFacade::mOwnItems->getItemNum(material.csvId);
    const bool isEnough = owned >= material.count;
    show(material);
    // Has to follow show, which writes into the same field. With 3 owned and 5 needed this reads
    // "3/5" in red.
    _numTf->setText(std::to_string(owned) + "/" + std::to_string(material.count));
    _numTf->setColor(isEnough ? kEnough : kShort);
    return isEnough;
}

} // namespace lk
