/*
 * Gives the rest of the UI one function for each way into a panel, so that callers need not
 * include the panels' headers. Most create their panel and pass on what it needs. The equipment
 * warehouse has two entries, one plain and one for an employee, and workshop opens no panel but
 * puts the main screen into decorating.
 */
#include "ui/hud/OpenPanel.h"

#include "foundation/GameFacade.h"
#include "ui/UIViewController.h"
#include "ui/charts/UIChartsPanel.h"
#include "ui/dishes/UICaiYaoMgmtPanel.h"
#include "ui/equipment/UIEquipShopPanel.h"
#include "ui/equipment/UIEquipWerehousePanel.h"
#include "ui/hud/UIMain.h"
#include "ui/ingredients/UIFoodMarketPanel.h"
#include "ui/ingredients/UIFoodWerehousePanel.h"
#include "ui/reports/UIOfflineReportPanel.h"
#include "ui/reports/UITheaterPanel.h"
#include "ui/settings/UISettingsPanel.h"
#include "ui/staff/UIEmployeeDetailPanel.h"
#include "ui/staff/UIEmployeeMgmtPanel.h"
#include "ui/staff/UIRecruitPanel.h"

namespace lk::OpenPanel {

void staffList() {
    UIEmployeeMgmtPanel::create();
}

void employeeDetail(const std::shared_ptr<EmployeeVO>& employee) {
    UIEmployeeDetailPanel::create(employee);
}

void staffMarket() {
    UIRecruitPanel::create();
}

void dishDevelopment() {
    UICaiYaoMgmtPanel::create();
}

void charts() {
    UIChartsPanel::create();
}

void workshop() {
    // Decorating is turned on before the dispatch, so listeners already find the main screen in
    // that mode.
    GameFacade::vUI->uiMain().setDecorating(true);
    GameFacade::nGotoGongjiangpu.dispatch();
}

void ingredientShop() {
    UIFoodMarketPanel::create();
}

void ingredientWarehouse() {
    UIFoodWerehousePanel::create();
}

void propsStore() {
    UIEquipShopPanel::create();
}

void equipmentWarehouse() {
    // The panel has two named ways to start in place of one, and it is opened only inside them, so
    // each CreateInstance must be followed by one of the two.
    UIEquipWerehousePanel::CreateInstance().initForList();
}

void equipmentFor(const std::shared_ptr<EmployeeVO>& employee) {
    UIEquipWerehousePanel::CreateInstance().initUseForEmployee(employee);
}

void offlineReport(const PredictReport& report) {
    UIOfflineReportPanel::create(report);
}

void cinema() {
    UITheaterPanel::create();
}

void settings() {
    UISettingsPanel::create();
}

} // namespace lk::OpenPanel
