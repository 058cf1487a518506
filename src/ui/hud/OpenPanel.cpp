#include "ui/hud/OpenPanel.h"

#include "foundation/GameFacade.h"
#include "ui/UIViewController.h"
#include "ui/charts/UIChartsPanel.h"
#include "ui/dishes/UICaiYaoMgmtPanel.h"
#include "ui/hud/UIMain.h"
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
    GameFacade::vUI->uiMain().setDecorating(true);
    GameFacade::nGotoGongjiangpu.dispatch();
}

void ingredientShop() {}

void ingredientWarehouse() {}

void propsStore() {}

void equipmentWarehouse() {}

void equipmentFor(const std::shared_ptr<EmployeeVO>& /*employee*/) {}

void wallPicker(VWWall& /*wall*/) {}

void floorPicker(Vec2i /*tile*/) {}

void offlineReport(const PredictReport& /*report*/) {}

void cinema() {}

void settings() {}

} // namespace lk::OpenPanel
