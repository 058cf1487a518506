/*
 * Finds a dish's picture by its csvId and tells whether its development may start.
 */
#include "ui/dishes/DishDisplay.h"

#include "engine/gui/Graph.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/loaders/SpriteResModel.h"
#include "model/CaiYaoModel.h"
#include "ui/TXFGUIHelper.h"

namespace lk::DishDisplay {

void showDish(gui::Graph& placeholder, const CaiYaoVO& dish, float scale, bool useAlternativeMat) {
    const int resId = sheets().caiyaoDic[dish.csvId].foodResId;
    TXFGUIHelper::makeSprite(placeholder, GameFacade::mSpriteRes->getCaiYaoFrame(resId), scale, useAlternativeMat);
}

// With a waitDevCsvId of 12, dish 12 qualifies while nothing is being developed; once a
// development runs, no dish does.
bool canDevelop(const CaiYaoVO& dish, const CaiYaoGroupVO& group) {
    return dish.csvId == group.waitDevCsvId && !GameFacade::mCaiYao->isCaiYaoDeveloping();
}

} // namespace lk::DishDisplay
