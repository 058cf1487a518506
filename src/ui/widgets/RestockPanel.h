#pragma once

#include "ui/ModalPanel.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/CdRefreshHelper.h"

namespace lk {

/// A shop with a list of wares, some of which come back only after a wait that gems can skip.
class RestockPanel : public ModalPanel {
protected:
    /// `onCdEnd` runs whenever the wait is found over, `onCdCleared` when gems have been paid to end it.
    void initRestock(std::string_view introKey, std::function<void()> onCdEnd, std::function<void()> onCdCleared);

    CdRefreshHelper _cdRefreshHelper{this};
    gui::Child<gui::List> _list{this, "list"};

private:
    gui::Child<gui::Controller> _cd{this, "cd"};
    gui::Child<UIBtnYellowGem> _gemBtn{this, "gemBtn"};
    gui::Child<gui::Text> _timerTf{this, "timerTf"};
    gui::Child<gui::Text> _restockCdIntro{this, "restockCdIntro"};
};

} // namespace lk
