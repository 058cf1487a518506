#include "ui/dishes/DishDisplay.h"

#include "engine/gui/Graph.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/loaders/SpriteResModel.h"
#include "model/CaiYaoModel.h"
#include "ui/TXFGUIHelper.h"

namespace lk::DishDisplay {

namespace {

/// Cool and faint: the dish is there in outline, not yet in its colours.
constexpr Color kInDevelopmentTint{0.55F, 0.6F, 0.75F, 0.7F};

} // namespace

void showDish(gui::Graph& placeholder, const CaiYaoVO& dish, float scale) {
    const int resId = sheets().caiyaoDic[dish.csvId].foodResId;
    TXFGUIHelper::makeSprite(placeholder, GameFacade::mSpriteRes->getCaiYaoFrame(resId), scale);
    placeholder.setSpriteTint({});
}

void showDishInDevelopment(gui::Graph& placeholder, const CaiYaoVO& dish, float scale) {
    showDish(placeholder, dish, scale);
    placeholder.setSpriteTint(kInDevelopmentTint);
}

bool canDevelop(const CaiYaoVO& dish, const CaiYaoGroupVO& group) {
    return dish.csvId == group.waitDevCsvId && !GameFacade::mCaiYao->isCaiYaoDeveloping();
}

} // namespace lk::DishDisplay
