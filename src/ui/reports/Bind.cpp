/*
 * Registers both report panels with the gui layer in one call.
 */
#include "ui/corepackBinder.h"
#include "ui/reports/UIOfflineReportPanel.h"
#include "ui/reports/UITheaterPanel.h"

namespace lk {

void corepackBinder::bindReports() {
    gui::bind<UIOfflineReportPanel, UITheaterPanel>();
}

} // namespace lk
