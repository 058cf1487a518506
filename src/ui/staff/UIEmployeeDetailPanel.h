#pragma once

#include "ui/staff/EmployeePanel.h"
#include "ui/staff/PersonCaption.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/CdRefreshHelper.h"

#include <optional>

namespace lk {

/// All about one employee: a radar of their skills and loyalty, their equipment, and the buttons that
/// train, pay, move or dismiss them.
class UIEmployeeDetailPanel : public BoundPanel<UIEmployeeDetailPanel, EmployeePanel> {
public:
    static constexpr auto URL = "ui://yt01afw4kqznbs";

    void init(std::shared_ptr<EmployeeVO> vo);

private:
    void showCaptions();
    void connectButtons();
    void setUpTraining();

    void refresh();
    void refreshRadar();
    void refreshEquipment();
    void refreshTraining();
    void refreshLocks();

    void onClosing() override;
    void onClickTrain();
    void onConfirmTrain(int trainPrice);
    void onClickFire();
    void onClickEquip();

    /// Whether to train or to dismiss; it must not outlast an employee who leaves.
    Ref<ModalPanel> _question;
    /// Only once training is unlocked.
    std::optional<CdRefreshHelper> _cdRefreshHelper;

    gui::Child<gui::Controller> _hasEquip{this, "hasEquip"};
    gui::Child<gui::Controller> _trainCd{this, "trainCd"};
    PersonCaption _person{this};
    gui::Child<gui::Graph> _icon{this, "icon"};
    gui::Child<gui::Button> _tiaoXinBtn{this, "tiaoXinBtn"};
    gui::Child<gui::Button> _jobBtn{this, "jobBtn"};
    gui::Child<gui::Button> _fireBtn{this, "fireBtn"};
    gui::Child<gui::Graph> _attr{this, "attr"};
    gui::Children<gui::Text, 5> _attrTfs{this, "attrTf"};
    gui::Child<gui::Button> _equipBtn{this, "equipBtn"};
    // The four groups are shown and hidden by the "hasEquip" and "trainCd" controllers.
    gui::Child<gui::Group> _noEquip{this, "noEquip"};
    gui::Child<gui::Group> _equiped{this, "equiped"};
    gui::Child<gui::Group> _train{this, "train"};
    gui::Child<gui::Group> _trainInCd{this, "trainInCd"};
    gui::Child<gui::Text> _equipIntro{this, "equipIntro"};
    gui::Child<gui::Loader> _equipIcon{this, "equipIcon"};
    gui::Child<gui::Button> _equipChangeBtn{this, "equipChangeBtn"};
    gui::Child<gui::Text> _equipDesc{this, "equipDesc"};
    gui::Child<UIBtnYellowGem> _gemBtn{this, "gemBtn"};
    gui::Child<gui::Text> _timerTf{this, "timerTf"};
    gui::Child<gui::Text> _trainCdIntro{this, "trainCdIntro"};
    gui::Child<gui::Button> _trainBtn{this, "trainBtn"};
    gui::Child<gui::Text> _trainDesc{this, "trainDesc"};
};

} // namespace lk
