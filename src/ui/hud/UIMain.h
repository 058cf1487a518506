#pragma once

#include "ui/decoration/UIBottomZx.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UITopBar.h"

#include <deque>

namespace lk {

struct TXCsvMission;

/// The restaurant's HUD: the top bar, the bottom bar or the decoration bar, and the running log.
class UIMain : public gui::Bound<UIMain> {
public:
    static constexpr auto URL = "ui://yt01afw4occf0";

    void init();
    /// Brings every bar up to date, and blanks the log until its next line.
    void refresh();
    /// Puts the decoration bar in the bottom bar's place, or back.
    void setDecorating(bool isDecorating);

    UIBottomBar& bottom() const { return *_bottom; }
    UIBottomZx& bottomZx() const { return *_bottomZx; }

private:
    static constexpr std::size_t rtLogsCapacity = 3;

    void onRtOut(const std::string& line);
    void showLog(const std::string& text);
    void onMissionPostFinish(const TXCsvMission& row);

    std::deque<std::string> _rtLogs;
    gui::Child<gui::Controller> _state{this, "state"};
    gui::Child<gui::Group> _log{this, "log"};
    gui::Child<gui::Text> _rtOutTf{this, "rtOutTf"};
    gui::Child<UITopBar> _top{this, "top"};
    gui::Child<UIBottomBar> _bottom{this, "bottom"};
    gui::Child<UIBottomZx> _bottomZx{this, "bottomZx"};
};

} // namespace lk
