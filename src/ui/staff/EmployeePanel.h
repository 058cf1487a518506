#pragma once

#include "model/EmployeeVO.h"
#include "ui/ModalPanel.h"

namespace lk {

/// A panel about one employee. It closes if they leave the restaurant while it is open.
class EmployeePanel : public ModalPanel {
protected:
    void openFor(std::shared_ptr<EmployeeVO> vo);
    /// Closes, and has the panels beneath show what has changed.
    void finishEditing();

    std::shared_ptr<EmployeeVO> _vo;
    gui::Child<gui::Text> _nameTf{this, "nameTf"};
};

/// Has a panel about `vo` close if they leave the restaurant while it is open.
void closeWhenEmployeeLeaves(ModalPanel& panel, const EmployeeVO& vo);

} // namespace lk
