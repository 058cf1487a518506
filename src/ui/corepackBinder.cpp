#include "ui/corepackBinder.h"

namespace lk {

void corepackBinder::BindAll() {
    bindDialogs();
    bindWidgets();
    bindOverlay();
    bindHud();
}

} // namespace lk
