/*
 * Starts a new game's save and keeps the restaurant's name, level, popularity and coins. Each
 * setter changes the row in memory, saves it, then signals, so listeners find the new value in
 * both places. Earnings and payments go through addCashWithStats(), which also books them for
 * today; setCash() alone leaves the statistics untouched. An upgrade is tracked as a wait in
 * CdModel.
 */
#include "model/DinerModel.h"

#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/save/SaveService.h"
#include "foundation/time/TXTrace.h"
#include "model/CdModel.h"
#include "model/DayModel.h"
#include "model/OwnItemVO.h"
#include "model/Saturate.h"
#include "model/SaveCheck.h"
#include "model/SaveRows.h"
#include "model/StatsModel.h"

#include <fmt/core.h>

namespace lk {
namespace {

struct StarterPiece {
    int csvId;
    Vec2i tile;
    TXDirection direction;
};

// Each stool stands one tile from its table, as (16, 17) beside (17, 17), because seats are made
// of chairs with a desk beside them.
constexpr StarterPiece kStarterFurniture[]{
    {3001, {20, 18}, TXDirection::TR}, // stove
    {4001, {14, 19}, TXDirection::TL}, // counter
    {1001, {17, 17}, TXDirection::TL}, // table
    {2006, {16, 17}, TXDirection::BR}, // its stool
    {1001, {17, 19}, TXDirection::TL}, // table
    {2006, {16, 19}, TXDirection::BR}, // its stool
    {5007, {14, 13}, TXDirection::BR}, // potted plant
};

/// One short of enough, which gives the tutorial its reason to go shopping.
constexpr int kTutorialShiCaiCount = Defines::WARNING_SHICAI_COUNT - 1;

} // namespace

void DinerVO::columns(Columns& c) {
    c("id", id)("name", name)("level", level)("cash", cash)("renqi", renqi);
}

std::string DinerVO::toString() const {
    return fmt::format("[DinerVO name={} level={} cash={} renqi={}]", name, level, cash, renqi);
}

void DinerModel::init() {
    SaveService::prepare();
    refuseUnplayableSave();
    // The restaurant's row marks a game as begun; without it, all starter rows are written.
    if (!saveDb().first<DinerVO>())
        setupStarterData();
}

void DinerModel::setupStarterData() {
    const TXCsvCoef& starterItems = sheets().coefDic["starterItems"];
    const int tutorialShiCai = sheets().coefDic["guide"].param2;

    saveDb().insert(DinerVO{.name = DinerVO::kStarterName, .cash = starterItems.param2});
    for (const TXCsvShicai& row : sheets().shicaiList) {
        // The tutorial's ingredient gets its own count, one below the warning level; every other
        // one gets the sheet's.
        const int count = row.id == tutorialShiCai ? kTutorialShiCaiCount : starterItems.param1;
        saveDb().insertAndGetRowId(OwnItemVO{.csvId = row.id, .ownCount = count});
    }
    saveDb().insert(DayVO{});
    for (const auto& [csvId, tile, direction] : kStarterFurniture)
        insertWithNewId(*StaticItemVO::createFromWall(tile, direction, csvId, StaticItemInPlace::InScene));
}

void DinerModel::loadDinerData() {
    dinerVO = saveDb().first<DinerVO>().value();
}

void DinerModel::setName(std::string name) {
    dinerVO.name = std::move(name);
    saveDb().update(dinerVO);
    GameFacade::nGamedataNameChanged.dispatch();
}

void DinerModel::setLevel(int level) {
    dinerVO.level = level;
    saveDb().update(dinerVO);
    GameFacade::nGamedataLevelChanged.dispatch();
}

void DinerModel::setRenQi(int value) {
    dinerVO.renqi = value;
    saveDb().update(dinerVO);
    GameFacade::nGamedataRenqiChanged.dispatch();
}

void DinerModel::addRenQi(int change) {
    // Added in 64 bits, since a sum such as 2,147,483,000 + 1,000 does not fit in an int.
    setRenQi(saturate(std::int64_t{getRenQi()} + change));
}

void DinerModel::setCash(int cash) {
    dinerVO.cash = cash;
    // Debt is allowed, so a negative balance is stored all the same, but it leaves a trace in the
    // log.
    if (cash < 0)
        TXTrace::trace(dinerVO.toString());
    saveDb().update(dinerVO);
    GameFacade::nGamedataCashChanged.dispatch();
}

void DinerModel::addCashWithStats(int addCash) {
    setCash(saturate(std::int64_t{getCash()} + addCash));
    GameFacade::mStats->changeTodayStats([addCash](StatsVO& today) { today.bookCash(addCash); });
}

// Only checks and takes nothing; the caller pays with checkoutPayment() afterwards, as
// CaiYaoModel::develop() does.
bool DinerModel::preCheckoutPayment(int finalPrice) const {
    if (getCash() >= finalPrice)
        return true;
    GameFacade::nRtAlertLabel.dispatch(localized("金币不足"));
    return false;
}

void DinerModel::checkoutPayment(int finalPrice) {
    // Widened before negating, because the lowest int has no positive counterpart in an int.
    addCashWithStats(saturate(-std::int64_t{finalPrice}));
}

bool DinerModel::checkCanUpgrade() const {
    // Relies on the sheet listing its highest level last.
    if (getLevel() >= sheets().levelList.back().level) {
        GameFacade::nRtAlertBox.dispatch(localized("已经是最高等级无法再升级"));
        return false;
    }
    if (!isReqHappyEnoughForUpgrade()) {
        GameFacade::nRtAlertBox.dispatch(localized("快乐度不足无法升级"));
        return false;
    }
    return true;
}

bool DinerModel::isReqHappyEnoughForUpgrade() const {
    // The popularity needed to leave a level stands in that level's own row, not in the next
    // one's.
    return getRenQi() >= sheets().levelDic[getLevel()].reqHappy;
}

void DinerModel::reqBeginUpgrade() {
    GameFacade::mCd->setCd(sheets().levelDic[getLevel()].upgradeDuration, CdModel::CD_LEVEL_UPGRADE);
}

// Ends only the wait; the level itself is not raised here.
void DinerModel::reqFinishUpgrade() {
    GameFacade::mCd->clearCd(CdModel::CD_LEVEL_UPGRADE);
}

bool DinerModel::hasUpgradeRecord() const {
    // Stays true after the time has run out, until reqFinishUpgrade() clears the end time.
    return GameFacade::mCd->hasCdRecord(CdModel::CD_LEVEL_UPGRADE);
}

} // namespace lk
