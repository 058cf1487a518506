/*
 * Hands the shared buttons and the number stepper to gui::bind in one call.
 */
#include "ui/corepackBinder.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/UINumStepper.h"

namespace lk {

void corepackBinder::bindWidgets() {
    gui::bind<UIBtnMinus, UIBtnRed, UIBtnRedIcon, UIBtnRole, UIBtnYellowCoin, UIBtnYellowGem, UINumStepper>();
}

} // namespace lk
