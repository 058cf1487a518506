/*
 * Calls each folder's bind function once; a new folder needs its own call here.
 */
#include "ui/corepackBinder.h"

namespace lk {

void corepackBinder::BindAll() {
    bindDialogs();
    bindIngredients();
    bindEquipment();
    bindDecoration();
    bindReports();
    bindSettings();
    bindWidgets();
    bindOverlay();
    bindHud();
    bindStaff();
    bindDishes();
    bindCharts();
}

} // namespace lk
