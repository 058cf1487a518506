#include "ui/corepackBinder.h"

namespace lk {

void corepackBinder::BindAll() {
    bindDialogs();
    bindWidgets();
    bindOverlay();
    bindHud();
    bindStaff();
    bindDishes();
    bindCharts();
}

} // namespace lk
