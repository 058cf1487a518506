#pragma once

#include "ui/hud/FeatureButtons.h"

namespace lk {

/// The town (xiaozhen) menu: a button for each building. The bottom bar works them.
class UIBottomXiaoZhen : public gui::Bound<UIBottomXiaoZhen> {
public:
    static constexpr auto URL = "ui://yt01afw4q4jjrr";

private:
    friend class UIBottomBar;

    gui::Child<UIButton1Gjp> _gjpBtn{this, "gjpBtn"};
    gui::Child<UIButton1Rcsc> _recruitBtn{this, "recruitBtn"};
    gui::Child<UIButton1Lh> _lhBtn{this, "lhBtn"};
    gui::Child<UIButton1Djsd> _djsdBtn{this, "djsdBtn"};
    gui::Child<UIButton1Yf> _yfBtn{this, "yfBtn"};
    gui::Child<gui::Button> _dyyBtn{this, "dyyBtn"};
    gui::Child<gui::Text> _title{this, "title"};
    gui::Child<gui::Button> _closeButton{this, "closeButton"};
};

} // namespace lk
