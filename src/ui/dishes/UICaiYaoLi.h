#pragma once

#include "engine/gui/Widgets.h"
#include "model/CaiYaoVO.h"

namespace lk {

/// The face of a dish's row; a padlock covers the picture while it is disabled.
class UIBtnCaiYao : public gui::Bound<UIBtnCaiYao, gui::Button> {
public:
    static constexpr auto URL = "ui://yt01afw4qbdd17e";

    gui::Graph& iconGraph() const { return *_iconGraph; }

private:
    gui::Child<gui::Graph> _iconGraph{this, "iconGraph"};
};

/// One dish (caiyao) of an ingredient, with its price and how far its development has come.
class UICaiYaoLi : public gui::Bound<UICaiYaoLi> {
public:
    static constexpr auto URL = "ui://yt01afw4qmh617d";

    void reuse(const CaiYaoVO& vo, const CaiYaoGroupVO& group, std::function<void()> onClickDish);

private:
    gui::Child<gui::Controller> _stage{this, "stage"};
    gui::Child<gui::Text> _nameTf{this, "nameTf"};
    gui::Child<gui::Text> _priceTf{this, "priceTf"};
    gui::Child<gui::Text> _stateTf{this, "stateTf"};
    gui::Child<UIBtnCaiYao> _btn{this, "btn"};
};

} // namespace lk
