#pragma once

#include "ui/ModalPanel.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/CdRefreshHelper.h"

#include <optional>

namespace lk {

/// The staff market: today's candidates, and a button that calls in others after a wait.
class UIRecruitPanel : public BoundPanel<UIRecruitPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjc7";

    void init();

private:
    void setUpRefreshing();
    void refreshList();
    void onClickReqRefresh();

    /// Only once the tutorial's own candidates have been hired.
    std::optional<CdRefreshHelper> _cdRefreshHelper;

    gui::Child<gui::Controller> _cd{this, "cd"};
    gui::Child<gui::Controller> _empty{this, "empty"};
    gui::Child<gui::List> _list{this, "list"};
    gui::Child<UIBtnYellowGem> _gemBtn{this, "gemBtn"};
    gui::Child<gui::Text> _timerTf{this, "timerTf"};
    gui::Child<gui::Text> _cdIntro{this, "cdIntro"};
    gui::Child<gui::Button> _refreshBtn{this, "refreshBtn"};
    gui::Child<gui::Text> _emptyTf{this, "emptyTf"};
};

} // namespace lk
