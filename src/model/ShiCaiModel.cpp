/*
 * Applies the rules for ingredients on top of the inventory, the limited sale, the missions and
 * the cooldowns. Both stock maps point to inventory rows, so using and adding go through the
 * inventory and the counts are read here. For the quality offer, getOrCreateQualityShiCai() must
 * come first: it sets the offer and the total price that buyQualityShiCai() then charges. A
 * purchase empties the offer again.
 */
#include "model/ShiCaiModel.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "model/CdModel.h"
#include "model/DinerModel.h"
#include "model/MissionModel.h"
#include "model/OwnItemsModel.h"
#include "model/Saturate.h"
#include "model/StatsModel.h"

namespace lk {
namespace {

// Here param1 is the wait after a purchase, param2 the basic quantity on offer, and param3 what
// each success of the ingredient's quality mission adds.
const TXCsvCoef& qualityOfferCoef() {
    return sheets().coefDic["liangHangCd"];
}

LimitedSaleVO drawQualityOffer() {
    const TXCsvShicai& row = engine().random().pick(sheets().shicaiList);
    // Held in 64 bits so that the product below cannot wrap. With a param2 of 10, a param3 of 2
    // and 3 successes, 16 units are offered.
    const std::int64_t wins = GameFacade::mMission->getNumSuccTimes(row.qualityMissionId);
    GameFacade::mLimitedSale->makeOnSale(row.id,
                                         saturate(qualityOfferCoef().param2 + wins * qualityOfferCoef().param3));
    return GameFacade::mLimitedSale->getOrCreateItem(row.id);
}

} // namespace

void ShiCaiModel::loadShiCai() {
    // Without clearing, a second load could keep rows for ids that are no longer in the sheet.
    _normalStock.clear();
    _qualityStock.clear();
    for (const TXCsvShicai& row : sheets().shicaiList) {
        _normalStock[row.id] = GameFacade::mOwnItems->getOrCreateItem(row.id, Defines::SHICAI_DEFAULT_LEVEL);
        _qualityStock[row.id] = GameFacade::mOwnItems->getOrCreateItem(row.id, Defines::SHICAI_QUALITY_LEVEL);
    }
}

bool ShiCaiModel::isShiCaiWarning() const {
    // Only normal stock counts; plenty of quality stock does not silence the warning.
    return std::ranges::any_of(
        _normalStock, [](const auto& stock) { return stock.second->ownCount < Defines::WARNING_SHICAI_COUNT; });
}

int ShiCaiModel::getShiCaiPrice(const TXCsvShicai& row) const {
    const bool hasDiscount = GameFacade::mMission->getNumSuccTimes(row.discountMissionId) >= row.discountMissionTimes;
    return hasDiscount ? row.price2 : row.price;
}

bool ShiCaiModel::hasEnoughShiCai(int csvId, int spend, std::shared_ptr<OwnItemVO>& pickedShiCai) const {
    const auto& quality = getQualityShiCai(csvId);
    // The two stocks are not combined: with 2 of each and 3 to spend, the normal row is picked and
    // the answer is false. The pick is set even then.
    pickedShiCai = quality->ownCount >= spend ? quality : getShiCai(csvId);
    return pickedShiCai->ownCount >= spend;
}

void ShiCaiModel::useShiCai(const OwnItemVO& pickedShiCai, int spend) {
    // If the inventory does not hand out the amount, nothing is booked either.
    if (!GameFacade::mOwnItems->useItem(pickedShiCai.csvId, pickedShiCai.level, spend))
        return;
    GameFacade::mStats->statsUseShiCai(pickedShiCai.csvId, spend);
}

void ShiCaiModel::addShiCaiOwnCount(int csvId, int count) {
    GameFacade::mOwnItems->addItem(csvId, Defines::SHICAI_DEFAULT_LEVEL, count);
}

void ShiCaiModel::addQualityShiCaiOwnCount(int csvId, int count) {
    GameFacade::mOwnItems->addItem(csvId, Defines::SHICAI_QUALITY_LEVEL, count);
}

LimitedSaleVO ShiCaiModel::getOrCreateQualityShiCai() {
    // An offer still on sale is taken up again, so repeated calls do not draw anew. Its price is
    // worked out each time and follows a discount earned meanwhile.
    _qualityOffer = GameFacade::mLimitedSale->getQualityShiCai();
    if (!_qualityOffer)
        _qualityOffer = drawQualityOffer();
    const int unitPrice = getShiCaiPrice(sheets().shicaiDic[_qualityOffer->csvId]);
    _totalPrice4QualityShiCai = multiplySaturating(unitPrice, _qualityOffer->supplyNum);
    return *_qualityOffer;
}

bool ShiCaiModel::buyQualityShiCai() {
    const int price = _totalPrice4QualityShiCai;
    if (!_qualityOffer || !GameFacade::mDiner->preCheckoutPayment(price))
        return false;
    // The offer is emptied only after the cash test, so a failed purchase leaves it in place. A
    // second call finds none until the offer is fetched again.
    const LimitedSaleVO offer = *std::exchange(_qualityOffer, std::nullopt);
    addQualityShiCaiOwnCount(offer.csvId, offer.supplyNum);
    GameFacade::mLimitedSale->makeOffSale(offer.csvId);
    GameFacade::mDiner->checkoutPayment(price);
    GameFacade::mCd->setCd(qualityOfferCoef().param1, CdModel::CD_QUALITY_SHICAI);
    return true;
}

} // namespace lk
