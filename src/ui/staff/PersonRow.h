#pragma once

#include "engine/gui/Widgets.h"
#include "model/EmployeeVO.h"

namespace lk {

/// What the rows of employees and of candidates share: portrait, name, job, wage and skills.
class PersonRow : public gui::Component {
protected:
    void showPerson(gui::Graph& head);

    std::shared_ptr<EmployeeVO> _vo;

private:
    gui::Child<gui::Image> _portrait{this, "portrait"};
    gui::Child<gui::Text> _nameTf{this, "nameTf"};
    gui::Child<gui::Text> _jobTf{this, "jobTf"};
    gui::Child<gui::Text> _salaryTf{this, "salaryTf"};
    gui::Child<gui::Text> _descTf{this, "descTf"};
};

} // namespace lk
