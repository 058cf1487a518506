#include "ui/hud/OpenPanel.h"

#include "foundation/GameFacade.h"
#include "ui/UIViewController.h"
#include "ui/hud/UIMain.h"

namespace lk::OpenPanel {

void staffList() {}

void employeeDetail(const std::shared_ptr<EmployeeVO>& /*employee*/) {}

void staffMarket() {}

void dishDevelopment() {}

void charts() {}

void workshop() {
    GameFacade::vUI->uiMain().setDecorating(true);
    GameFacade::nGotoGongjiangpu.dispatch();
}

void ingredientShop() {}

void ingredientWarehouse() {}

void propsStore() {}

void equipmentWarehouse() {}

void wallPicker(VWWall& /*wall*/) {}

void floorPicker(Vec2i /*tile*/) {}

void offlineReport(const PredictReport& /*report*/) {}

void cinema() {}

void settings() {}

} // namespace lk::OpenPanel
