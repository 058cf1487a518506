#pragma once

#include "ui/ModalPanel.h"
#include "ui/equipment/ItemCaption.h"
#include "ui/widgets/Buttons.h"

#include <memory>

namespace lk {

struct EmployeeVO;
struct OwnItemVO;

/// An item's icon with the number owned.
class UISmallItemLabel : public gui::Bound<UISmallItemLabel> {
public:
    static constexpr auto URL = "ui://yt01afw4slf3ri";

    void showOwned(int itemId);

private:
    gui::Child<gui::Loader> _icon{this, "icon"};
    gui::Child<gui::Text> _numTf{this, "numTf"};
};

/// The owned pieces of one kind of equipment: to put on an employee, or else to melt or combine.
class UIEquipWerehouseLi : public gui::Bound<UIEquipWerehouseLi> {
public:
    static constexpr auto URL = "ui://yt01afw4hewud5";

    /// `employee` is null in the plain list.
    void reuse(std::shared_ptr<OwnItemVO> row, std::shared_ptr<EmployeeVO> employee);

private:
    void onConstruct() override;

    std::shared_ptr<OwnItemVO> _ownItemVO;
    std::shared_ptr<EmployeeVO> _employee;
    ItemCaption _caption{this};
    gui::Child<gui::Controller> _mode{this, "mode"};
    gui::Child<gui::Text> _numTf{this, "numTf"};
    gui::Child<UIBtnRed> _useBtn{this, "useBtn"};
    gui::Child<UIBtnRedIcon> _meltBtn{this, "meltBtn"};
    gui::Child<UIBtnRedIcon> _combineBtn{this, "combineBtn"};
};

/// The store of equipment and essences.
class UIEquipWerehousePanel : public gui::Bound<UIEquipWerehousePanel, ModalPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4hewud4";

    void initForList();
    /// Closes once a piece has been put on, or when the employee leaves.
    void initUseForEmployee(std::shared_ptr<EmployeeVO> employee);

private:
    void init(std::string_view title);
    void refresh();

    std::shared_ptr<EmployeeVO> _employee;
    gui::Child<gui::Controller> _empty{this, "empty"};
    gui::Child<gui::List> _list{this, "list"};
    gui::Child<gui::Text> _emptyTf{this, "emptyTf"};
    gui::Child<gui::Text> _descTf{this, "descTf"};
    gui::Children<UISmallItemLabel, 4> _itemLabels{this, "itemLabel"};
};

} // namespace lk
