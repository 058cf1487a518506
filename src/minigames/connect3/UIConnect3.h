#pragma once

#include "minigames/frame/MinigameHud.h"

namespace lk {

/// The match-3's top bar: the item to find, the way to the goal, and the length of the chain being drawn.
class UIC3Top : public gui::Bound<UIC3Top> {
public:
    static constexpr auto URL = "ui://pp76jm0fu8ti6";

    void init();

private:
    void onShowTouchingNum(int num);
    void onExplodeCountChanged();

    int _touchingNum = 0;
    gui::Child<gui::ProgressBar> _timeBar{this, "timeBar"}; ///< counts exploded gems
    gui::Child<gui::Text> _descTf{this, "descTf"};
    gui::Child<gui::Loader> _targetIcon{this, "targetIcon"};
    gui::Child<gui::Text> _titleTf{this, "titleTf"};
    gui::Child<gui::Text> _itemTf{this, "itemTf"};
    gui::Child<gui::Text> _connectNumTf{this, "connectNumTf"};
};

/// The match-3's pass and quit buttons.
class UIC3Bottom : public gui::Bound<UIC3Bottom, MinigameBottomBar> {
public:
    static constexpr auto URL = "ui://pp76jm0foz5wd";
};

/// The match-3's HUD: its two bars, and the praise for a long chain.
class UIConnect3 : public gui::Bound<UIConnect3, MinigameHud> {
public:
    static constexpr auto URL = "ui://pp76jm0foy0e0";

    void init();

private:
    void onShowGoodAnim(int num);

    gui::Child<UIC3Top> _top{this, "top"};
};

} // namespace lk
