/*
 * Declares a small dialog on top of EmployeePanel's opening and closing: the stepper holds the
 * edited number, and the employee changes only through the OK button.
 */
#pragma once

#include "ui/staff/EmployeePanel.h"
#include "ui/widgets/UINumStepper.h"

namespace lk {

/// Sets an employee's daily wage.
class UIEmployeeSalaryPanel : public BoundPanel<UIEmployeeSalaryPanel, EmployeePanel> {
public:
    static constexpr auto URL = "ui://yt01afw4ikgobz";

    void init(std::shared_ptr<EmployeeVO> vo);

private:
    gui::Child<gui::Button> _okBtn{this, "okBtn"};
    gui::Child<UINumStepper> _numStepper{this, "numStepper"};
};

} // namespace lk
