/*
 * Registers the settings and debug panels with the gui layer together.
 */
#include "ui/corepackBinder.h"
#include "ui/settings/UIDebugPanel.h"
#include "ui/settings/UISettingsPanel.h"

namespace lk {

void corepackBinder::bindSettings() {
    gui::bind<UISettingsPanel, UIDebugPanel>();
}

} // namespace lk
