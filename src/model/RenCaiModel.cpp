/*
 * Draws candidates from the staff sheet and turns a chosen one into an employee of the diner. A
 * draw rebuilds two pools of sheet rows without the people already on the staff, shuffles them,
 * and fills the offer with employees created from those rows. Both ways of hiring test the staff
 * again, take the candidate off the offer and hand that same object to the diner; the instant way
 * also charges and books the wage.
 */
#include "model/RenCaiModel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/utils/TXListHelper.h"
#include "model/CsvVOMergeShortcut.h"
#include "model/DinerModel.h"
#include "model/MissionModel.h"
#include "model/Saturate.h"
#include "model/StatsModel.h"
#include "model/tutorial/NewbeGuideModel.h"

#include <fmt/core.h>

namespace lk {
namespace {

constexpr std::size_t kRegularCandidates = 4;

} // namespace

void RenCaiModel::calcTodayRencaiList() {
    calcAvailableRencaiList();
    _todayRencaiList.clear();
    TXListHelper::shuffle(availableRencaiList);
    TXListHelper::shuffle(availableSpecialRencaiList);

    for (const TXCsvRencai* row : availableSpecialRencaiList)
        _todayRencaiList.push_back(EmployeeVO::create(*row));
    // Until the recruiting step of the guide is finished, fixed candidates replace the regular
    // draw. The mission-unlocked ones above are offered either way.
    if (!GameFacade::mNewbeGuide->isGuideStepFinished(Defines::GUIDE_Recruit)) {
        offerTutorialCandidates();
        return;
    }
    // With fewer than four regular rows left, all of them are offered; with none, the loop does
    // nothing.
    for (std::size_t i = 0; i < std::min(kRegularCandidates, availableRencaiList.size()); ++i)
        _todayRencaiList.push_back(EmployeeVO::create(*availableRencaiList[i]));
}

void RenCaiModel::calcAvailableRencaiList() {
    availableRencaiList.clear();
    availableSpecialRencaiList.clear();
    // The pools keep pointers to the sheet's own rows, so the loop must go by reference: pointers
    // to a copy would dangle.
    for (const TXCsvRencai& row : sheets().rencaiList) {
        if (hasHired(row))
            continue;
        // A row without a required mission is regular. One whose mission has not succeeded often
        // enough yet goes into neither pool.
        if (row.reqMissionId <= 0)
            availableRencaiList.push_back(&row);
        else if (GameFacade::mMission->getNumSuccTimes(row.reqMissionId) >= row.reqMissionTimes)
            availableSpecialRencaiList.push_back(&row);
    }
}

void RenCaiModel::offerTutorialCandidates() {
    // These come in the order of the sheet, unshuffled, and one already hired is skipped without a
    // replacement.
    for (const int id : sheets().coefDic["guide"].param5) {
        if (const TXCsvRencai& row = sheets().rencaiDic[id]; !hasHired(row))
            _todayRencaiList.push_back(EmployeeVO::create(row));
    }
}

bool RenCaiModel::hasHired(const TXCsvRencai& row) const {
    return std::ranges::any_of(GameFacade::mDiner->employeeList(), [&](const auto& employee) {
        return employee->csvId == row.id || employee->name == row.name;
    });
}

void RenCaiModel::recruitEmployee(std::shared_ptr<EmployeeVO> vo) {
    if (hasHired(CsvVOMergeShortcut::getCsv(*vo)))
        return;
    // Compares pointers, so only the very object from the offer is removed. Taking `vo` by value
    // keeps it alive after that.
    std::erase(_todayRencaiList, vo);
    vo->isHired = true;
    GameFacade::mDiner->addEmployee(vo);
}

void RenCaiModel::recruitInstantEmployee(std::shared_ptr<EmployeeVO> vo) {
    // An open market can still be showing yesterday's candidates.
    if (hasHired(CsvVOMergeShortcut::getCsv(*vo)))
        return;
    DinerModel& diner = *GameFacade::mDiner;
    // A wage equal to the cash is refused too: 100 coins cannot hire for 100, while 101 can and
    // leave 1.
    if (vo->xinzi >= diner.getCash()) {
        GameFacade::nRtAlertLabel.dispatch(localized("金币不足"));
        return;
    }
    std::erase(_todayRencaiList, vo);
    vo->isHired = false;
    vo->typeToday = vo->type;
    diner.addEmployee(vo);
    diner.validateTodayEmployeeInfo();

    // The cash must be lowered before the statistics change, because storing today's row copies
    // the cash of that moment into it.
    diner.setCash(saturate(std::int64_t{diner.getCash()} - vo->xinzi));
    GameFacade::mStats->changeTodayStats([xinzi = vo->xinzi](StatsVO& today) { today.bookWage(xinzi); });
    DinerModel::announceWages();
    GameFacade::nGamedataEmployeeInstantAdded.dispatch(vo);
}

std::string RenCaiModel::calcAttrDesc(const EmployeeVO& vo) {
    const std::int64_t sum = std::int64_t{vo.minjie} + vo.chuyi + vo.meili + vo.jisuan;
    // For 10, 20, 30 and 40 the sum is 100, less the smallest 90, and the mean 30, so 30 and 40
    // turn green. Four equal values are all green.
    const std::int64_t meanOfBestThree = (sum - std::min({vo.minjie, vo.chuyi, vo.meili, vo.jisuan})) / 3;
    const auto describe = [&](const char* key, int value) {
        const char* color = value < meanOfBestThree ? "#F6DC52" : "#00ff00";
        return fmt::format("{}:[color={}]{}[/color]", localized(key), color, value);
    };
    return fmt::format("{} {} {} {}", describe("minjie", vo.minjie), describe("chuyi", vo.chuyi),
                       describe("meili", vo.meili), describe("jisuan", vo.jisuan));
}

} // namespace lk
