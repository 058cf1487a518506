/*
 * Derives each dish's progress from the clock, so the save holds only a start time. develop()
 * stores that row, pays, then reloads the rows to find the running development, which a timer
 * checks once a second. When it is due, the menu is rebuilt; until then the tick only announces
 * progress. loadActiveCaiYao() must come first, since the other steps look dishes up in its list.
 */
#include "model/CaiYaoModel.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/time/RealTimeUtils.h"
#include "model/CsvVOMergeShortcut.h"
#include "model/DinerModel.h"
#include "model/SaveRows.h"

namespace lk {
namespace {

using CsvVOMergeShortcut::getCsv;

constexpr double kCheckSeconds = 1;

std::int64_t secondsElapsed(const CaiYaoDevVO& development) {
    return RealTimeUtils::passedSecondsSince(development.realTimestampStartDev);
}

/// Works out from the clock how far a development has come. True if it is complete.
bool updateProgress(CaiYaoVO& dish, const CaiYaoDevVO& development) {
    // With a duration of 60 and 15 seconds elapsed, 45 are left and progress is 0.25; from 60 on,
    // 0 are left and progress is 1.
    const int duration = getCsv(dish).developDuration;
    const std::int64_t elapsed = secondsElapsed(development);
    const bool isFinished = elapsed >= duration;
    dish.devState = isFinished ? CaiYaoDevState::finished : CaiYaoDevState::developing;
    dish.leftSecondsToFinish = isFinished ? 0 : duration - elapsed;
    dish.developProgress = isFinished ? 1 : std::max(0.0F, static_cast<float>(elapsed) / static_cast<float>(duration));
    return isFinished;
}

} // namespace

void CaiYaoDevVO::columns(Columns& c) {
    c("id", id)("realTimestampStartDev", realTimestampStartDev);
}

void CaiYaoModel::loadActiveCaiYao() {
    caiYaoDic.clear();
    for (const TXCsvCaiyao& row : sheets().caiyaoList) {
        // A dish without development time counts as developed from the start and needs no save
        // row.
        const auto state = row.developDuration == 0 ? CaiYaoDevState::finished : CaiYaoDevState::notStarted;
        caiYaoDic.push_back(std::make_shared<CaiYaoVO>(CaiYaoVO{.csvId = row.id, .devState = state}));
    }
    // Must follow the loop: the saved rows update dishes in the list just filled, and getCaiYao()
    // throws for a missing one.
    loadYanFaCaiYaoList();
    startDrive();
}

void CaiYaoModel::loadYanFaCaiYaoList() {
    _developing.reset();
    for (const CaiYaoDevVO& row : saveDb().all<CaiYaoDevVO>()) {
        if (!updateProgress(*getCaiYao(row.id), row))
            _developing = row;
    }
}

void CaiYaoModel::startDrive() {
    _timerId = TXTimer::schedule(
        this, [this] { calcCdTick(); }, kCheckSeconds, _timerId);
}

void CaiYaoModel::calcCdTick() {
    if (!_developing)
        return;
    if (checkShouldCurDevelopingFinish())
        refreshTodayCaiYaos();
    else
        GameFacade::nDevProgress.dispatch();
}

void CaiYaoModel::develop(const CaiYaoVO& vo) {
    // Takes the state from the model's own dish, not from vo, which may be an outdated copy. A
    // dish not started has no row yet, so the insert below adds no second one.
    if (_developing || getCaiYao(vo.csvId)->devState != CaiYaoDevState::notStarted)
        return;
    const int price = getCsv(vo).developPrice;
    if (!GameFacade::mDiner->preCheckoutPayment(price))
        return;
    saveDb().insert(CaiYaoDevVO{vo.csvId, RealTimeUtils::getNowRealWorld()});
    GameFacade::mDiner->checkoutPayment(price);
    loadYanFaCaiYaoList();
    GameFacade::nRefreshDev.dispatch();
}

void CaiYaoModel::finishDeveloping() {
    if (!_developing)
        return;
    // Moves the start back by the seconds left at the last check. With a duration of 600 and 400
    // left, the start becomes 400 earlier, so at least 600 have elapsed at the next check.
    _developing->realTimestampStartDev -= getDevelopingCaiYao()->leftSecondsToFinish;
    saveDb().update(*_developing);
}

std::shared_ptr<CaiYaoVO> CaiYaoModel::getDevelopingCaiYao() const {
    return _developing ? getCaiYao(_developing->id) : nullptr;
}

std::int64_t CaiYaoModel::getDevelopingSecondsLeft() const {
    if (!_developing)
        return 0;
    // Counted afresh, because the dish's leftSecondsToFinish is only as recent as the last check.
    const int duration = getCsv(*getDevelopingCaiYao()).developDuration;
    return std::max<std::int64_t>(0, duration - secondsElapsed(*_developing));
}

bool CaiYaoModel::checkShouldCurDevelopingFinish() {
    const std::shared_ptr<CaiYaoVO> dish = getDevelopingCaiYao();
    if (!dish || !updateProgress(*dish, *_developing))
        return false;
    // The dish had to be fetched before this reset, after which getDevelopingCaiYao() returns
    // null.
    _developing.reset();
    GameFacade::nRtAlertLabel.dispatch(localizedFormat("菜肴研发完成", getCsv(*dish).name));
    GameFacade::nRefreshDev.dispatch();
    return true;
}

void CaiYaoModel::refreshTodayCaiYaos() {
    _todayCaiDan.clear();
    for (const auto& dish : caiYaoDic) {
        if (dish->devState != CaiYaoDevState::finished)
            continue;
        const TXCsvCaiyao& row = getCsv(*dish);
        // Each ingredient keeps one place on the menu. A dish of equal or higher level takes it
        // over, so for levels 2, 3 and 3 in sheet order the third is served.
        const auto rival =
            std::ranges::find(_todayCaiDan, row.shicai, [](const auto& served) { return getCsv(*served).shicai; });
        if (rival == _todayCaiDan.end())
            _todayCaiDan.push_back(dish);
        else if (getCsv(**rival).level <= row.level)
            *rival = dish;
    }
    GameFacade::nGamedataCaiyaolistChanged.dispatch();
}

void CaiYaoModel::calcTodayCaiYaos() {
    checkShouldCurDevelopingFinish();
    refreshTodayCaiYaos();
}

std::shared_ptr<CaiYaoVO> CaiYaoModel::getRandomCaiYao() const {
    return engine().random().pick(_todayCaiDan);
}

std::shared_ptr<CaiYaoVO> CaiYaoModel::getCaiYao(int csvId) const {
    const auto found = std::ranges::find(caiYaoDic, csvId, &CaiYaoVO::csvId);
    if (found == caiYaoDic.end())
        throw MissingRowError("caiyao", csvId);
    return *found;
}

// Groups stand in the order of their first dish. The dish to develop next is the unfinished one of
// lowest level, the earlier on a tie; one under development still counts as unfinished.
std::vector<CaiYaoGroupVO> CaiYaoModel::getShiCaiCaiYaoGroupList() const {
    std::vector<CaiYaoGroupVO> groups;
    for (const auto& dish : caiYaoDic) {
        const TXCsvCaiyao& row = getCsv(*dish);
        auto group = std::ranges::find(groups, row.shicai, &CaiYaoGroupVO::shiCaiId);
        if (group == groups.end())
            group = groups.insert(group, {.shiCaiId = row.shicai});
        ++group->totalDevCount;
        if (dish->devState == CaiYaoDevState::finished)
            ++group->finishedDevCount;
        else if (group->waitDevCsvId == 0 || row.level < sheets().caiyaoDic[group->waitDevCsvId].level)
            group->waitDevCsvId = row.id;
    }
    return groups;
}

CaiYaoList CaiYaoModel::getCaiYaoListByShiCaiId(int shiCaiId) const {
    // Copies pointers only, so the dishes stay shared with the model.
    CaiYaoList dishes = caiYaoDic;
    std::erase_if(dishes, [&](const auto& dish) { return getCsv(*dish).shicai != shiCaiId; });
    return dishes;
}

} // namespace lk
