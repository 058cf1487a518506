#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

/// A button of the bottom bar or the town menu whose feature has a wait. Page 1 of its cooldown
/// controller shows the time left.
class CooldownButton : public gui::Button {
public:
    gui::Text& cdTf() const { return *_cdTf; }
    virtual gui::Controller& cdController() const = 0;

private:
    gui::Child<gui::Text> _cdTf{this, "cdTf"};
};

/// Staff management (yuangong).
class UIButton1Yg : public gui::Bound<UIButton1Yg, CooldownButton> {
public:
    static constexpr auto URL = "ui://yt01afw4ufptag";

private:
    gui::Controller& cdController() const override { return *_trainCd; }

    gui::Child<gui::Controller> _trainCd{this, "trainCd"};
};

/// The ingredient shop (lianghang).
class UIButton1Lh : public gui::Bound<UIButton1Lh, CooldownButton> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjcb";

private:
    gui::Controller& cdController() const override { return *_premiumCd; }

    gui::Child<gui::Controller> _premiumCd{this, "premiumCd"};
};

/// The staff market (rencai shichang).
class UIButton1Rcsc : public gui::Bound<UIButton1Rcsc, CooldownButton> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjca";

private:
    gui::Controller& cdController() const override { return *_recruitCd; }

    gui::Child<gui::Controller> _recruitCd{this, "recruitCd"};
};

/// The workshop (gongjiangpu), which is decoration mode.
class UIButton1Gjp : public gui::Bound<UIButton1Gjp, CooldownButton> {
public:
    static constexpr auto URL = "ui://yt01afw4fq9db4";

private:
    gui::Controller& cdController() const override { return *_upgradeCd; }

    gui::Child<gui::Controller> _upgradeCd{this, "upgradeCd"};
};

/// The props store (daoju shangdian).
class UIButton1Djsd : public gui::Bound<UIButton1Djsd, CooldownButton> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjcc";

private:
    gui::Controller& cdController() const override { return *_equipCd; }

    gui::Child<gui::Controller> _equipCd{this, "equipCd"};
};

/// Dish development (yanfa). Its wait is the dish that is being developed.
class UIButton1Yf : public gui::Bound<UIButton1Yf, CooldownButton> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjcf";

    void init();
    void refresh();

private:
    void onRefreshDevProgress();

    gui::Controller& cdController() const override { return *_devCd; }

    gui::Child<gui::Controller> _devCd{this, "devCd"};
};

/// Opens and closes the town menu.
class UIMapBtn : public gui::Bound<UIMapBtn, gui::Button> {
public:
    static constexpr auto URL = "ui://yt01afw4fq9db5";
};

} // namespace lk
