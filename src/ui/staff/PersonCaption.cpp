/*
 * Copies an employee into the caption's widgets; the face goes on a graph the caller supplies,
 * because the caption owns only the backdrop.
 */
#include "ui/staff/PersonCaption.h"

#include "model/EmployeeVO.h"
#include "ui/staff/StaffDisplay.h"

namespace lk {

void PersonCaption::show(gui::Graph& head, const EmployeeVO& vo) const {
    StaffDisplay::showPortrait(*_portrait, head, vo);
    _nameTf->setText(vo.name);
    _jobTf->setText(vo.getJobString());
    _salaryTf->setText(std::to_string(vo.xinzi));
}

} // namespace lk
