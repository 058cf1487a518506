#pragma once

#include "ui/staff/PersonRow.h"
#include "ui/widgets/Buttons.h"

namespace lk {

class ModalPanel;

/// One candidate in the staff market. The role button covers the row, from the portrait to "Hire".
class UIRecruitLi : public gui::Bound<UIRecruitLi, PersonRow> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjc8";

    void init(std::shared_ptr<EmployeeVO> vo);

private:
    void onConstruct() override;
    void refreshBubble();
    void askToHire();
    void withdrawQuestion();

    Ref<ModalPanel> _question;
    gui::Child<UIBtnRole> _roleBtn{this, "roleBtn"};
    gui::Child<gui::Text> _resumeTf{this, "resumeTf"};
};

} // namespace lk
