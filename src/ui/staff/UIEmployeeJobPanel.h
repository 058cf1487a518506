#pragma once

#include "ui/staff/EmployeePanel.h"

namespace lk {

/// Gives an employee another job, from tomorrow.
class UIEmployeeJobPanel : public BoundPanel<UIEmployeeJobPanel, EmployeePanel> {
public:
    static constexpr auto URL = "ui://yt01afw4ikgoc1";

    void init(std::shared_ptr<EmployeeVO> vo);

private:
    gui::Children<gui::Button, 4> _jobBtns{this, "jobBtn", 1};
};

} // namespace lk
