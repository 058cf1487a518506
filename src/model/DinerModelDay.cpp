/*
 * Runs the turn of a game day: planning opens with staff changes and wages, then the room opens
 * for business, and at the end the stats are saved. startDayCelue comes first and pays wages once
 * per day; startDay counts the staff by the typeToday and isHired values that the pay run left.
 * Both can fall back on recoveryDay when the day has no stats yet.
 */
#include "model/DinerModel.h"

#include "foundation/config/TXLanguageService.h"
#include "foundation/time/TXTrace.h"
#include "model/CaiYaoModel.h"
#include "model/DayModel.h"
#include "model/GameRuleModel.h"
#include "model/MapModel.h"
#include "model/RenCaiModel.h"
#include "model/Saturate.h"
#include "model/SaveRows.h"
#include "model/StatsModel.h"

namespace lk {
namespace {

void drawCandidatesAndMenu() {
    GameFacade::mRenCai->calcTodayRencaiList();
    GameFacade::mCaiYao->calcTodayCaiYaos();
}

/// The wage moves the loyalty, from the second day on, and a change of job takes effect.
void beginWorkday(EmployeeVO& vo) {
    // Cleared first, so on day 1 changeEmployeeXinzi has no morning effect to take back.
    vo.xiangxinliPlusByTiaoXin = 0;
    if (GameFacade::mDay->getToday() > 1) {
        vo.xiangxinliPlusByTiaoXin =
            GameFacade::mRule->calcXiangxinliPlus(vo.minjie, vo.chuyi, vo.meili, vo.jisuan, vo.xinzi, vo.equipCsvId);
        vo.setXiangxinli(saturate(std::int64_t{vo.xiangxinli} + vo.xiangxinliPlusByTiaoXin));
    }
    vo.typeToday = vo.type;
    saveDb().update(vo);
}

} // namespace

void DinerModel::startDayCelue() {
    DayModel& day = *GameFacade::mDay;
    TXTrace::trace("day start: " + day.dayVO().toString());
    day.setDayPhrase(DayPhrase::celue);
    if (!day.getHasPaidGongZi()) {
        StatsVO& books = GameFacade::mStats->createNewStats();
        removeFiredEmployees();
        payWages(books);
        day.setHasPaidGongZi(true);
        GameFacade::mStats->addStatsToday();
        drawCandidatesAndMenu();
    } else if (!GameFacade::mStats->hasTodayStats()) {
        recoveryDay();
    }
    if (getCash() < 0)
        GameFacade::nGameOver.dispatch();
    GameFacade::nRtOut.dispatch(localizedFormat("美好的0开始啦", day.getWeekday()));
    GameFacade::nGamedataCelueStarted.dispatch();
}

void DinerModel::removeFiredEmployees() {
    // Walks backwards because removeEmployee erases the entry at i, which leaves the lower indexes
    // as they were.
    for (std::size_t i = _employeeList.size(); i-- > 0;) {
        if (_employeeList[i]->isFired)
            removeEmployee(i);
    }
}

void DinerModel::payWages(StatsVO& books) {
    // The balance runs in 64 bits over the whole payroll and is narrowed once at the end: cash 100
    // less wages of 60 and 70 gives -30, which startDayCelue then answers with nGameOver.
    std::int64_t balance = getCash();
    for (std::size_t i = _employeeList.size(); i-- > 0;) {
        EmployeeVO& vo = *_employeeList[i];
        if (std::exchange(vo.isHired, false))
            GameFacade::nRtAlertLabel.dispatch(localizedFormat("p0今日到职了", vo.name));
        // Tested before beginWorkday, so someone leaving gets no wage. The reference vo must not
        // be used after removeEmployee, which may drop the last owner.
        if (vo.isQuiting) {
            GameFacade::nRtAlertLabel.dispatch(localizedFormat("p0今日离职了", vo.name));
            removeEmployee(i);
            continue;
        }
        beginWorkday(vo);
        books.bookWage(vo.xinzi);
        balance -= vo.xinzi;
    }
    announceWages();
    setCash(saturate(balance));
}

void DinerModel::announceWages() {
    GameFacade::nRtAlertLabel.dispatch(localizedFormat("发了工资", GameFacade::mStats->todayStats().gongzi));
}

void DinerModel::removeEmployee(std::size_t index) {
    // Copies the pointer: the employee must outlive its list entry for the save, the trace and the
    // event below.
    const std::shared_ptr<EmployeeVO> vo = _employeeList[index];
    std::erase(_employeeList, vo);
    saveDb().remove(*vo);
    TXTrace::trace("left: " + vo->toString());
    GameFacade::nGamedataEmployeeDeleted.dispatch(vo->id);
}

void DinerModel::recoveryDay() {
    GameFacade::mStats->recoveryDay();
    announceWages();
    drawCandidatesAndMenu();
}

void DinerModel::startDay() {
    if (!GameFacade::mStats->hasTodayStats())
        recoveryDay();
    GameFacade::mMap->validateInDinerPoses();
    validateTodayEmployeeInfo();
    GameFacade::mDay->setDayPhrase(DayPhrase::yingye);
    GameFacade::mDay->setIsYingye(true);
}

void DinerModel::endDay() {
    cookQueue.clear();
    GameFacade::mStats->saveStatsToday();
}

} // namespace lk
