/*
 * Hands the cooking school's widgets to gui::bind in one call, including helpers declared in
 * another widget's header.
 */
#include "ui/corepackBinder.h"
#include "ui/dishes/UICaiYaoGroupLi.h"
#include "ui/dishes/UICaiYaoLi.h"
#include "ui/dishes/UICaiYaoMgmtPanel.h"

namespace lk {

void corepackBinder::bindDishes() {
    gui::bind<UIBtnCaiYao, UICaiYaoDetail, UICaiYaoDeveloping, UICaiYaoGroupLi, UICaiYaoLi, UICaiYaoMgmtPanel,
              UIProgressBarCaiYao>();
}

} // namespace lk
