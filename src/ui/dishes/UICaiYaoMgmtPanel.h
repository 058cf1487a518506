#pragma once

#include "ui/ModalPanel.h"
#include "ui/dishes/UICaiYaoDetail.h"
#include "ui/dishes/UICaiYaoDeveloping.h"

namespace lk {

/// The cooking school, where dishes are developed. Its pages lead from the ingredients to the dishes
/// of one and on to a single dish; it returns to the first whenever a development starts or ends.
class UICaiYaoMgmtPanel : public BoundPanel<UICaiYaoMgmtPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4qmh6179";

    void init();

private:
    enum class Page { Groups, Dishes, Detail };

    void refresh();
    void refreshDev();
    void enterAndRefreshGroupList();
    void enterAndRefreshCaiYaoList(CaiYaoGroupVO group);
    void enterAndRefreshCaiYaoDetail(std::shared_ptr<CaiYaoVO> vo);
    void goBack();

    Page page() const { return static_cast<Page>(_state->selectedIndex()); }
    /// Slides `content` in: from the right on the way deeper, from the left on the way back.
    void turnTo(Page next, gui::Widget& content);

    CaiYaoGroupVO _curCaiYaoGroup;
    /// Where the content of every page comes to rest.
    float _contentInitX = 0;

    gui::Child<gui::Controller> _state{this, "state"};
    gui::Child<gui::Controller> _isDeveloping{this, "isDeveloping"};
    gui::Child<gui::List> _list{this, "list"};
    gui::Child<gui::List> _list2{this, "list2"};
    gui::Child<UICaiYaoDetail> _caiyao{this, "caiyao"};
    gui::Child<UICaiYaoDeveloping> _developing{this, "developing"};
    gui::Child<gui::Button> _backBtn{this, "backBtn"};
    gui::Child<gui::Loader> _groupIcon{this, "groupIcon"};
    gui::Child<gui::Text> _groupTf{this, "groupTf"};
    gui::Child<gui::Text> _tipCaiYaoDevTf{this, "tipCaiYaoDevTf"};
};

} // namespace lk
