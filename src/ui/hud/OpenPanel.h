#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace lk {
struct EmployeeVO;
struct PredictReport;
} // namespace lk

/// The ways into the panels from the bottom bar, the town's buildings and the restaurant.
namespace lk::OpenPanel {

void staffList();
void employeeDetail(const std::shared_ptr<EmployeeVO>& employee);
void staffMarket();
void dishDevelopment();
void charts();
void ingredientShop();
void ingredientWarehouse();
void propsStore();
void equipmentWarehouse();
void equipmentFor(const std::shared_ptr<EmployeeVO>& employee);
void workshop();
void offlineReport(const PredictReport& report);
void cinema();
void settings();

} // namespace lk::OpenPanel
