/*
 * Holds what the ingredient rows share: icon, name, stock lookups, and a redraw when the inventory
 * changes that ingredient.
 */
#include "ui/ingredients/IngredientRow.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "model/OwnItemsModel.h"

namespace lk {

void IngredientRow::onConstruct() {
    GameFacade::nOnItemNumChanged.addListener(this, &IngredientRow::onItemNumChanged);
}

void IngredientRow::showIngredient(const TXCsvShicai& csvShicai, const std::string& name) {
    _csvShiCai = &csvShicai;
    _icon->setUrl(OwnItemsModel::getIconUrl(csvShicai.id));
    _nameTf->setText(name);
    refresh();
}

int IngredientRow::stock(int level) const {
    return GameFacade::mOwnItems->getItemNum(_csvShiCai->id, level);
}

// Quality stock does not count: even with plenty of it, a short normal stock is still reported as
// low.
bool IngredientRow::isRunningLow() const {
    return stock(Defines::SHICAI_DEFAULT_LEVEL) < Defines::WARNING_SHICAI_COUNT;
}

void IngredientRow::onItemNumChanged(const std::shared_ptr<OwnItemVO>& item, int /*delta*/) {
    // The parent test comes first, so a row outside a list stops before _csvShiCai, which is null
    // until showIngredient, is read.
    if (parent() && item->csvId == _csvShiCai->id)
        refresh();
}

} // namespace lk
