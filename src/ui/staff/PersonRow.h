#pragma once

#include "engine/gui/Widgets.h"
#include "model/EmployeeVO.h"
#include "ui/staff/PersonCaption.h"

namespace lk {

/// What the rows of employees and of candidates share: portrait, name, job, wage and skills.
class PersonRow : public gui::Component {
protected:
    void showPerson(gui::Graph& head);

    std::shared_ptr<EmployeeVO> _vo;

private:
    PersonCaption _caption{this};
    gui::Child<gui::Text> _descTf{this, "descTf"};
};

} // namespace lk
