#include "ui/staff/PersonRow.h"

#include "model/RenCaiModel.h"
#include "ui/staff/StaffDisplay.h"

namespace lk {

void PersonRow::showPerson(gui::Graph& head) {
    StaffDisplay::showPortrait(*_portrait, head, *_vo);
    _nameTf->setText(_vo->name);
    _jobTf->setText(_vo->getJobString());
    _salaryTf->setText(std::to_string(_vo->xinzi));
    _descTf->setText(RenCaiModel::calcAttrDesc(*_vo));
}

} // namespace lk
