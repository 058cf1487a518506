#include "ui/staff/EmployeePanel.h"

#include "foundation/GameFacade.h"

namespace lk {

void EmployeePanel::openFor(std::shared_ptr<EmployeeVO> vo) {
    _vo = std::move(vo);
    openModal(Dismiss::OnBackgroundTap);
    GameFacade::nGamedataEmployeeDeleted.addListener(this, [this](int id) {
        if (id == _vo->id)
            close();
    });
}

void EmployeePanel::finishEditing() {
    close();
    GameFacade::nUIReqRefreshEmployee.dispatch(_vo);
}

} // namespace lk
