#pragma once

#include "ui/ModalPanel.h"
#include "ui/widgets/CdRefreshHelper.h"

namespace lk {

/// The cinema: a rewarded video pays gems and leaves hearts outside the building; then comes a wait.
class UITheaterPanel : public BoundPanel<UITheaterPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4qdgir5";

    void init();

private:
    void refresh();
    void onClickPlay();

    CdRefreshHelper _cdRefreshHelper{this};
    gui::Child<gui::Controller> _cd{this, "cd"};
    gui::Child<gui::Text> _descTf{this, "descTf"};
    gui::Child<gui::Text> _timerTf{this, "timerTf"};
    gui::Child<gui::Text> _timerDesc{this, "timerDesc"};
    gui::Child<gui::Button> _playBtn{this, "playBtn"};
};

} // namespace lk
