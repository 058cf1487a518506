#pragma once

#include "ui/ModalPanel.h"

namespace lk {

/// The staff list: those about to quit first, then the weakest. A large staff is parted by job into tabs.
class UIEmployeeMgmtPanel : public BoundPanel<UIEmployeeMgmtPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4kqznbn";

    void init();

private:
    void refreshList();
    void showFilteredList(int job);
    void onListChanged();
    void onCloseExternal();

    gui::Child<gui::Controller> _showFilter{this, "showFilter"};
    gui::Child<gui::List> _list{this, "list"};
    /// Holds the tabs; shown by the "showFilter" controller.
    gui::Child<gui::Group> _filterTab{this, "filterTab"};
    gui::Children<gui::Button, 4> _tabBtns{this, "tabBtn"};
    gui::Child<gui::Text> _sumTf{this, "sumTf"};
};

} // namespace lk
