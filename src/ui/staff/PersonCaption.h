#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

struct EmployeeVO;

/// The portrait, name, job and wage of an employee or a candidate, as a member of the row or panel
/// that shows them.
class PersonCaption {
public:
    explicit PersonCaption(gui::Component* owner)
        : _portrait{owner, "portrait"}, _nameTf{owner, "nameTf"}, _jobTf{owner, "jobTf"}, _salaryTf{owner, "salaryTf"} {
    }

    /// `head` is the owner's picture of the face.
    void show(gui::Graph& head, const EmployeeVO& vo) const;

private:
    gui::Child<gui::Image> _portrait;
    gui::Child<gui::Text> _nameTf;
    gui::Child<gui::Text> _jobTf;
    gui::Child<gui::Text> _salaryTf;
};

} // namespace lk
