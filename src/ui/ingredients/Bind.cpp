/*
 * Hands the ingredient panels and their row classes to gui::bind together, so a new one belongs in
 * this list.
 */
#include "ui/corepackBinder.h"
#include "ui/ingredients/UIFoodCheckoutPanel.h"
#include "ui/ingredients/UIFoodMarketPanel.h"
#include "ui/ingredients/UIFoodWerehousePanel.h"

namespace lk {

void corepackBinder::bindIngredients() {
    gui::bind<UIFoodMarketPanel, UIFoodMarketLi, UIFoodCheckoutPanel, UIFoodWerehousePanel, UIFoodWerehouseLi>();
}

} // namespace lk
