/*
 * Labels one button for each entry of kJobs and disables the job the employee already has. A tap
 * changes the job in the model first and then calls finishEditing, so the panels that redraw find
 * the new value.
 */
#include "ui/staff/UIEmployeeJobPanel.h"

#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "model/DinerModel.h"
#include "ui/staff/StaffDisplay.h"

namespace lk {

void UIEmployeeJobPanel::init(std::shared_ptr<EmployeeVO> vo) {
    openFor(std::move(vo));
    _title->setText(localized("titleYg"));
    _nameTf->setText(localizedFormat("调整0的职业", _vo->name));
    for (int i = 0; i < _jobBtns.size(); ++i) {
        const int job = StaffDisplay::kJobs.at(i);
        _jobBtns[i]->setTitle(EmployeeVO::jobTypeToString(job));
        _jobBtns[i]->setEnabled(job != _vo->type);
        // `job` is captured by value, so each button keeps its own.
        _jobBtns[i]->onClick(this, [this, job] {
            GameFacade::mDiner->changeEmployeeType(_vo, job);
            finishEditing();
        });
    }
}

} // namespace lk
