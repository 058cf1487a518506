/*
 * Starts the stepper at the present wage. OK writes its number to the model before finishEditing
 * closes the panel and announces the employee, so listeners redraw with the new wage.
 */
#include "ui/staff/UIEmployeeSalaryPanel.h"

#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "model/DinerModel.h"

namespace lk {

void UIEmployeeSalaryPanel::init(std::shared_ptr<EmployeeVO> vo) {
    openFor(std::move(vo));
    _nameTf->setText(localizedFormat("调整p0的薪资", _vo->name));
    _numStepper->setNum(_vo->xinzi);
    _okBtn->onClick(this, [this] {
        GameFacade::mDiner->changeEmployeeXinzi(_vo, _numStepper->num());
        finishEditing();
    });
}

} // namespace lk
