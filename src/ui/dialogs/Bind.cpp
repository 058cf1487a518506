/*
 * Hands the window frame and the dialog classes to gui::bind in a single call, so a new dialog
 * class joins this list too.
 */
#include "ui/corepackBinder.h"
#include "ui/dialogs/UIAlertBox.h"
#include "ui/dialogs/UIChatPanel.h"
#include "ui/dialogs/UICoinCrisis.h"
#include "ui/dialogs/UIConfirmBox.h"
#include "ui/dialogs/UIConfirmVideoPlayBox.h"
#include "ui/dialogs/UIConsentPanel.h"

namespace lk {

void corepackBinder::bindDialogs() {
    gui::bind<UIWindowFrame, UIAlertBox, UIChatPanel, UICoinCrisis, UIConfirmBox, UIConfirmVideoPlayBox,
              UIConsentPanel>();
}

} // namespace lk
