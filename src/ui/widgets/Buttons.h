#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

/// The minus of a number stepper.
class UIBtnMinus : public gui::Bound<UIBtnMinus, gui::Button> {
public:
    static constexpr auto URL = "ui://yt01afw4ikgoc0";
};

/// The action of a row or a box: use, buy, manage.
class UIBtnRed : public gui::Bound<UIBtnRed, gui::Button> {
public:
    static constexpr auto URL = "ui://yt01afw4hghgba";
};

/// A red button with a picture beside its title: combine, melt.
class UIBtnRedIcon : public gui::Bound<UIBtnRedIcon, gui::Button> {
public:
    static constexpr auto URL = "ui://yt01afw4slf3rd";
};

/// A candidate's portrait, which hires them.
class UIBtnRole : public gui::Bound<UIBtnRole, gui::Button> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjc9";

    gui::Graph& head() const { return *_head; }

private:
    gui::Child<gui::Graph> _head{this, "head"};
};

/// A button whose title is a price in coins.
class UIBtnYellowCoin : public gui::Bound<UIBtnYellowCoin, gui::Button> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjck";
};

/// A button whose title begins with a price in gems.
class UIBtnYellowGem : public gui::Bound<UIBtnYellowGem, gui::Button> {
public:
    static constexpr auto URL = "ui://yt01afw4hewud6";
};

} // namespace lk
