/*
 * Manages the staff: hiring, firing, wages, training, and the totals and waiting places the
 * working day uses. Some changes take effect only with the next wage run: a new type and isFired
 * wait for it, while typeToday rules today. validateTodayEmployeeAttr condenses the list into
 * _today; the averages and the waiting places read those figures, so they are only as fresh as its
 * last run.
 */
#include "model/DinerModel.h"

#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CdModel.h"
#include "model/ChatVO.h"
#include "model/EquipModel.h"
#include "model/GameRuleModel.h"
#include "model/MapModel.h"
#include "model/Saturate.h"
#include "model/SaveRows.h"

namespace lk {
namespace {

constexpr int kJobs[]{Defines::ETYPE_XiaoEr, Defines::ETYPE_ZhangGui, Defines::ETYPE_ChuShi, Defines::ETYPE_YingBin};
constexpr int kVariantsOfWords = 3;

/// The key of what an employee says to a new wage; null for nothing.
const char* wordsForWage(bool wasQuiting, bool isQuiting, bool isRaise) {
    if (isQuiting)
        return wasQuiting ? "还是辞职" : "提出辞职";
    if (wasQuiting)
        return "可以继续干了";
    return isRaise ? "谢谢加薪" : nullptr;
}

const TXCsvCoef& trainingTierOf(const EmployeeVO& vo) {
    // The tier follows the best attribute without equipment, so a worn piece changes neither the
    // price nor the gain.
    return GameFacade::mConfig->getRcscTrainEffect(DinerModel::calcEmployeeMaxAttrWithoutEquip(vo));
}

int average(int total, int count) {
    // No workers give 0 instead of a division by zero. Halves go to the even side: 5 over 2 is 2.5
    // and gives 2, 7 over 2 is 3.5 and gives 4.
    return count == 0 ? 0 : roundHalfEven(static_cast<float>(total) / static_cast<float>(count));
}

/// The first free tiles of the room, row by row, and at least one.
std::vector<Vec2i> firstFreeTiles(int count) {
    std::vector<Vec2i> tiles;
    for (const Vec2i tile : GameFacade::mMap->dinerTiles()) {
        if (GameFacade::mMap->isObs(tile))
            continue;
        tiles.push_back(tile);
        // Checked after the push, so a count of 0 still yields one tile; a room with no free tile
        // yields none.
        if (std::ssize(tiles) >= count)
            break;
    }
    return tiles;
}

} // namespace

void DinerModel::loadEmployeeData() {
    _employeeList = loadSharedRows<EmployeeVO>();
}

bool DinerModel::isOnStaff(const std::shared_ptr<EmployeeVO>& vo) const {
    return std::ranges::find(_employeeList, vo) != _employeeList.end();
}

void DinerModel::addEmployee(const std::shared_ptr<EmployeeVO>& vo) {
    insertWithNewId(*vo);
    _employeeList.push_back(vo);
    GameFacade::nGamedataEmployeeAdded.dispatch(vo);
}

void DinerModel::changeEmployeeType(const std::shared_ptr<EmployeeVO>& vo, int newType) {
    vo->type = newType;
    saveDb().update(*vo);
    // typeToday stays until the next wage run, so going back to today's job raises no event.
    if (newType != vo->typeToday)
        GameFacade::nEmployeeJobChanged.dispatch(vo);
}

void DinerModel::changeEmployeeXinzi(const std::shared_ptr<EmployeeVO>& vo, int newXinzi) {
    // Both are read before the wage and the loyalty change, as they compare old with new.
    const bool wasQuiting = vo->isQuiting;
    const bool isRaise = newXinzi > vo->xinzi;
    vo->xinzi = newXinzi;

    // What the new wage does to the loyalty replaces what the old one did this morning.
    const int plus =
        GameFacade::mRule->calcXiangxinliPlus(vo->minjie, vo->chuyi, vo->meili, vo->jisuan, newXinzi, vo->equipCsvId);
    // With loyalty 60, of which 5 came this morning, a new effect of 8 gives 60 + 8 - 5 = 63.
    // Storing the 8 below lets a further change replace it in turn, so repeated changes do not
    // pile up.
    vo->setXiangxinli(saturate(std::int64_t{vo->xiangxinli} + plus - vo->xiangxinliPlusByTiaoXin));
    vo->xiangxinliPlusByTiaoXin = plus;
    saveDb().update(*vo);

    if (const char* key = wordsForWage(wasQuiting, vo->isQuiting, isRaise))
        GameFacade::nPeopleChatPanel.dispatch({vo->head, vo->name, randomLocalized(key, kVariantsOfWords)});
    GameFacade::nGamedataEmployeeSalaryChanged.dispatch(vo);
}

void DinerModel::fireEmployee(const std::shared_ptr<EmployeeVO>& vo) {
    // Only the flag is set; the employee stays on the list until removeFiredEmployees runs before
    // the next wages.
    vo->isFired = true;
    saveDb().update(*vo);
    GameFacade::nGamedataEmployeeFired.dispatch(vo);
    GameFacade::nRtAlertLabel.dispatch(localized("开除的员工将在明天离开"));
}

bool DinerModel::isEmployeeWarning() const {
    const auto isDisloyal = [](const auto& vo) { return vo->xiangxinli < Defines::WARNING_EMPLOYEE_XIANGXINLI; };
    // Counts by type, the job chosen for the coming day, not by typeToday; people not yet started
    // or already fired count too.
    const auto isVacant = [this](int job) { return std::ranges::count(_employeeList, job, &EmployeeVO::type) == 0; };
    return std::ranges::any_of(_employeeList, isDisloyal) || std::ranges::any_of(kJobs, isVacant);
}

int DinerModel::calcEmployeeMaxAttrWithoutEquip(const EmployeeVO& vo) {
    const EmployeeVO own = EquipModel::withoutWornPiece(vo);
    return std::max({own.minjie, own.chuyi, own.meili, own.jisuan});
}

void DinerModel::calcTrainEmployeePrice(const EmployeeVO& vo, int& price, int& addAttr) {
    const TXCsvCoef& tier = trainingTierOf(vo);
    price = tier.param4;
    addAttr = tier.param2;
}

void DinerModel::trainEmployee(const std::shared_ptr<EmployeeVO>& vo) {
    // The tier is fixed before the attributes grow, so all four gain the same amount. This step
    // takes no payment.
    const TXCsvCoef& tier = trainingTierOf(*vo);
    for (int* attribute : {&vo->minjie, &vo->jisuan, &vo->chuyi, &vo->meili})
        addSaturating(*attribute, tier.param2);
    addSaturating(vo->xiangxinli, tier.param3);
    saveDb().update(*vo);
    validateTodayEmployeeAttr();
    GameFacade::mCd->setCd(sheets().coefDic["rcscCd"].param2, CdModel::CD_TRAIN_EMPLOYEE);
    GameFacade::nUIReqRefreshEmployee.dispatch(vo);
}

void DinerModel::validateTodayEmployeeInfo() {
    // The counts come first because both position lists are sized by them.
    validateTodayEmployeeAttr();
    resetXiaoErReadyPos();
    resetYingBinReadyPos();
}

void DinerModel::validateTodayEmployeeAttr() {
    const int oldTotalMeili = std::exchange(_today, {}).totalMeili;
    for (const auto& vo : _employeeList) {
        // maxAttr covers new hires as well; the counts and totals skip them until the wage run
        // clears isHired.
        _today.maxAttr = std::max({_today.maxAttr, vo->minjie, vo->chuyi, vo->meili, vo->jisuan});
        if (vo->isHired)
            continue;
        switch (vo->typeToday) {
        case Defines::ETYPE_XiaoEr:
            ++_today.xiaoerCount;
            addSaturating(_today.totalMinJie, vo->minjie);
            break;
        case Defines::ETYPE_ZhangGui: ++_today.zhangguiCount; break;
        case Defines::ETYPE_ChuShi:
            ++_today.chushiCount;
            addSaturating(_today.totalChuyi, vo->chuyi);
            break;
        case Defines::ETYPE_YingBin:
            ++_today.zayiCount;
            addSaturating(_today.totalMeili, vo->meili);
            break;
        default: break;
        }
    }
    if (_today.totalMeili != oldTotalMeili)
        GameFacade::nTotalMeiliChanged.dispatch();
}

bool DinerModel::isEveryJobStaffedToday() const {
    return _today.xiaoerCount > 0 && _today.zhangguiCount > 0 && _today.chushiCount > 0 && _today.zayiCount > 0;
}

int DinerModel::avgMinJieToday() const {
    return average(_today.totalMinJie, _today.xiaoerCount);
}

int DinerModel::avgChuyiToday() const {
    return average(_today.totalChuyi, _today.chushiCount);
}

void DinerModel::resetXiaoErReadyPos() {
    _xiaoErReadyPos = {};
    if (_cookerList.empty()) {
        _xiaoErReadyPos.tiles = firstFreeTiles(_today.xiaoerCount);
        return;
    }
    // A random place may not be found, so the list can be shorter than the count; next() then
    // repeats tiles sooner.
    for (int i = 0; i < _today.xiaoerCount; ++i) {
        if (const std::optional<Vec2i> tile = GameFacade::mMap->getRandomInDinerPos())
            _xiaoErReadyPos.tiles.push_back(*tile);
    }
}

void DinerModel::resetYingBinReadyPos() {
    // They flank the way in, on alternate sides and ever farther from it.
    _yingBinReadyPos.tiles.clear();
    for (int i = 0; i < _today.zayiCount; ++i) {
        // From a door at (5,8) the tiles are (6,7), (6,9), (6,6), (6,10) and so on.
        const int distance = i / 2 + 1;
        _yingBinReadyPos.tiles.push_back(GameFacade::mMap->getOutDoorPos() +
                                         Vec2i(1, i % 2 == 0 ? -distance : distance));
    }
}

std::optional<Vec2i> DinerModel::ReadyPositions::next() {
    if (tiles.empty())
        return std::nullopt;
    // Wraps before the read, because resetYingBinReadyPos may have shortened the list while the
    // cursor kept its place.
    if (cursor >= tiles.size())
        cursor = 0;
    return tiles[cursor++];
}

Vec2i DinerModel::nextXiaoErReadyPos() {
    return _xiaoErReadyPos.next().value_or(GameFacade::mMap->getOutDoorPos());
}

Vec2i DinerModel::nextYingBinReadyPos() {
    return _yingBinReadyPos.next().value_or(GameFacade::mMap->getOutDoorPos());
}

} // namespace lk
