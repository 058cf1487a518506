/*
 * Binds the chart panel and its bars to their toolkit items.
 */
#include "ui/charts/UIChartsPanel.h"
#include "ui/corepackBinder.h"

namespace lk {

void corepackBinder::bindCharts() {
    gui::bind<UIChartPillar, UIChartsPanel>();
}

} // namespace lk
