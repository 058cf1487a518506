/*
 * Builds the staff list and keeps it current. refreshList counts the staff by job, decides whether
 * tabs are needed and passes a job to showFilteredList, which sorts and rebuilds the rows; a tab's
 * tap goes straight to the latter. Notifications of a dismissal or a new start run refreshList
 * again, and the launch of a training minigame closes the panel.
 */
#include "ui/staff/UIEmployeeMgmtPanel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "model/DinerModel.h"
#include "ui/staff/StaffDisplay.h"
#include "ui/staff/UIEmployeeLi.h"

namespace lk {
namespace {

constexpr int kEveryJob = 0;
constexpr std::size_t kMostWithoutTabs = 10;

EmployeeList staffOf(int job) {
    EmployeeList staff = GameFacade::mDiner->employeeList();
    // Filters a copy, so the model's list stays whole. Dismissed employees can still be in that
    // list and are dropped here, which keeps them out of the counts as well.
    std::erase_if(staff, [job](const auto& vo) { return vo->isFired || (job != kEveryJob && vo->type != job); });
    return staff;
}

std::pair<int, int> placeInList(const std::shared_ptr<EmployeeVO>& vo) {
    // Capping loyalty makes all loyal staff equal in the first key, so only skill parts them. Were
    // the threshold 60, loyalty and skill of 40/90, 75/20 and 95/10 would give (40, 90), (60, 20)
    // and (60, 10), and the order 40, 95, 75.
    return {std::min(vo->xiangxinli, Defines::WARNING_EMPLOYEE_XIANGXINLI), StaffDisplay::bestSkill(*vo)};
}

} // namespace

void UIEmployeeMgmtPanel::init() {
    openModal(Dismiss::OnBackgroundTap);
    GameFacade::nGamedataEmployeeFired.addListener(this, &UIEmployeeMgmtPanel::onListChanged);
    GameFacade::nGamedataCelueStarted.addListener(this, &UIEmployeeMgmtPanel::onListChanged);
    GameFacade::nLaunchMinigameForTraining.addListener(this, &UIEmployeeMgmtPanel::onCloseExternal);

    _title->setText(localized("titleYg"));
    for (int i = 0; i < _tabBtns.size(); ++i) {
        const int job = StaffDisplay::kJobs.at(i);
        _tabBtns[i]->setTitle(EmployeeVO::jobTypeToString(job));
        _tabBtns[i]->onClick(this, [this, job] {
            showFilteredList(job);
            _list->setScrollY(0);
        });
    }
    refreshList();
}

void UIEmployeeMgmtPanel::refreshList() {
    _sumTf->setText(localizedFormat("服务员p0厨师p1收银员p2迎宾p3", staffOf(Defines::ETYPE_XiaoEr).size(),
                                    staffOf(Defines::ETYPE_ChuShi).size(), staffOf(Defines::ETYPE_ZhangGui).size(),
                                    staffOf(Defines::ETYPE_YingBin).size()));
    // Ten employees still share one list; the eleventh brings the tabs, and each refresh then
    // returns to the first tab.
    const bool hasTabs = staffOf(kEveryJob).size() > kMostWithoutTabs;
    _showFilter->setSelectedIndex(hasTabs ? 1 : 0);
    showFilteredList(hasTabs ? Defines::ETYPE_XiaoEr : kEveryJob);
}

void UIEmployeeMgmtPanel::showFilteredList(int job) {
    EmployeeList staff = staffOf(job);
    std::ranges::stable_sort(staff, {}, placeInList);

    _list->clearRows();
    // Must be set before the rows are added, because init already refreshes a row and may take it.
    UIEmployeeLi::oneShotSuggestTrain = true;
    for (const auto& vo : staff)
        _list->addRow<UIEmployeeLi>().init(vo);
    for (int i = 0; i < _tabBtns.size(); ++i)
        _tabBtns[i]->setSelected(StaffDisplay::kJobs.at(i) == job);
}

void UIEmployeeMgmtPanel::onListChanged() {
    refreshList();
}

void UIEmployeeMgmtPanel::onCloseExternal() {
    close();
}

} // namespace lk
