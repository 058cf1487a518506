#pragma once

#include "engine/gui/Widgets.h"
#include "foundation/time/TXTimer.h"
#include "ui/overlay/UIOnSyncSceneHelper.h"

namespace lk {

class VWBaiXing;
class VWMissionNpc;

/// A person's speech bubble.
class UIHeadChat : public gui::Bound<UIHeadChat> {
public:
    static constexpr auto URL = "ui://yt01afw4dlkuas";

    /// With a duration of 0 it stays until it is hidden.
    void setText(std::string_view text, double duration);
    void followPeople(VWPeople& people) { _helper.follow(people); }

private:
    void notifyRemoveSelf();

    UIOnSyncSceneHelper _helper{*this};
    TaskId _removal = 0;
    gui::Child<gui::Image> _bg{this, "bg"};
    gui::Child<gui::Text> _tf{this, "tf"};
};

/// A person's mood, as a small picture in a bubble.
class UIEmoji : public gui::Bound<UIEmoji> {
public:
    static constexpr auto URL = "ui://yt01afw4dlkuat";

    /// With a duration of 0 it stays until it is hidden.
    void setIcon(std::string_view url, double duration);
    void followPeople(VWPeople& people) { _helper.follow(people); }

private:
    void notifyRemoveSelf();

    UIOnSyncSceneHelper _helper{*this};
    TaskId _removal = 0;
    gui::Child<gui::Loader> _icon{this, "icon"};
};

/// The mark over a visitor who has a mission. A tap starts the dialogue.
class UIMissionBubble : public gui::Bound<UIMissionBubble, gui::Button> {
public:
    static constexpr auto URL = "ui://yt01afw4slf3rj";

    void init(VWMissionNpc& npc);

private:
    void talk();

    UIOnSyncSceneHelper _helper{*this};
    Ref<VWMissionNpc> _npc;
};

/// What is left of a waiting customer's patience (naixin): green, then yellow, then red.
class UINaiXinBar : public gui::Bound<UINaiXinBar, gui::ProgressBar> {
public:
    static constexpr auto URL = "ui://yt01afw4h2lqau";

    void followPeople(VWBaiXing& customer);

private:
    void onConstruct() override;
    void setBar(double percent);

    UIOnSyncSceneHelper _helper{*this};
    Ref<VWBaiXing> _customer;
    /// Where the bar is heading; negative until it has been set.
    double _percent = -1;
    gui::Child<gui::Controller> _mood{this, "mood"};
    /// Drawn as the layout has it.
    gui::Child<gui::Image> _barBg{this, "barBg"};
};

} // namespace lk
