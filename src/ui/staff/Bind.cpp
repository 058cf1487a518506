/*
 * Hands this folder's layout-bound classes to gui::bind in one call. UIXiangXinLiBar comes in
 * through UIEmployeeLi.h; EmployeePanel and PersonRow are only bases without a URL, so they are
 * not listed.
 */
#include "ui/corepackBinder.h"
#include "ui/staff/UIEmployeeDetailPanel.h"
#include "ui/staff/UIEmployeeJobPanel.h"
#include "ui/staff/UIEmployeeLi.h"
#include "ui/staff/UIEmployeeMgmtPanel.h"
#include "ui/staff/UIEmployeeSalaryPanel.h"
#include "ui/staff/UIRecruitLi.h"
#include "ui/staff/UIRecruitPanel.h"

namespace lk {

void corepackBinder::bindStaff() {
    gui::bind<UIEmployeeDetailPanel, UIEmployeeJobPanel, UIEmployeeLi, UIEmployeeMgmtPanel, UIEmployeeSalaryPanel,
              UIRecruitLi, UIRecruitPanel, UIXiangXinLiBar>();
}

} // namespace lk
