/*
 * Passes ordered dishes on first come, first served, and takes the ingredients out of stock only
 * when cooking starts. A dish fetched from the queue is therefore not yet sure to be cooked:
 * startCookItem may still refuse it.
 */
#include "model/DinerModel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/services/SfxService.h"
#include "model/CsvVOMergeShortcut.h"
#include "model/ShiCaiModel.h"

namespace lk {

void DinerModel::addToCookQueue(CookItemVO cookItem) {
    cookQueue.push_back(std::move(cookItem));
}

std::optional<CookItemVO> DinerModel::fetchACookItem() {
    if (cookQueue.empty())
        return std::nullopt;
    CookItemVO cookItem = std::move(cookQueue.front());
    cookQueue.pop_front();
    const CookCustomer* customer = cookItem.cookFor.get();
    // A dish whose customer is gone or leaving is dropped, so an empty result does not mean an
    // empty queue; the next call looks at the next dish.
    if (!customer || customer->isLeaving())
        return std::nullopt;
    return cookItem;
}

bool DinerModel::startCookItem(CookItemVO& cookItem) {
    const TXCsvCaiyao& dish = CsvVOMergeShortcut::getCsv(*cookItem.caiyao);
    std::shared_ptr<OwnItemVO> stock;
    if (!GameFacade::mShiCai->hasEnoughShiCai(dish.shicai, dish.spend, stock)) {
        GameFacade::nRtAlertLabel.dispatch(describeShortage(dish));
        return false;
    }
    GameFacade::mShiCai->useShiCai(*stock, dish.spend);
    // stock shares ownership, so the row can still be read after useShiCai.
    cookItem.isHighQuality = stock->level == Defines::SHICAI_QUALITY_LEVEL;
    SfxService::playSfx(_isTurbo ? SfxService::SFX_COOKING_TURBO : SfxService::SFX_COOKING);
    return true;
}

std::string DinerModel::describeShortage(const TXCsvCaiyao& dish) {
    return localizedFormat("p0所需食材p1不足", dish.name, localized(sheets().itemDic[dish.shicai].name));
}

} // namespace lk
