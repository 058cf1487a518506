/*
 * Ties a panel to one shared employee: it opens, closes when that employee is deleted, and after
 * an edit closes and announces them for others to redraw.
 */
#include "ui/staff/EmployeePanel.h"

#include "foundation/GameFacade.h"

namespace lk {

void EmployeePanel::openFor(std::shared_ptr<EmployeeVO> vo) {
    _vo = std::move(vo);
    openModal(Dismiss::OnBackgroundTap);
    closeWhenEmployeeLeaves(*this, *_vo);
}

void EmployeePanel::finishEditing() {
    close();
    GameFacade::nUIReqRefreshEmployee.dispatch(_vo);
}

void closeWhenEmployeeLeaves(ModalPanel& panel, const EmployeeVO& vo) {
    // The id is copied, so the listener does not need `vo` to live on.
    GameFacade::nGamedataEmployeeDeleted.addListener(&panel, [&panel, id = vo.id](int goneId) {
        if (goneId == id)
            panel.close();
    });
}

} // namespace lk
