#pragma once

#include "engine/gui/Widgets.h"
#include "ui/widgets/TXRollLabelHelper.h"

#include <optional>

namespace lk {

class UICoinCrisis;
struct OwnItemVO;

/// The weekday, the clock, today's customers, and the counters of coins, popularity and gems with the
/// icons that fly to them. It warns while the cash is low.
class UITopBar : public gui::Bound<UITopBar> {
public:
    static constexpr auto URL = "ui://yt01afw4ufptai";

    void init();
    void refresh();

    /// The low-cash warning is up.
    [[nodiscard]] bool isWarningCoinShow() const { return static_cast<bool>(_coinCrisis); }

private:
    void listenForFlights();
    void onCashChanged();
    void onStarChanged();
    void onGemChanged();
    void onOwnItemNumChanged(const std::shared_ptr<OwnItemVO>& item, int change);
    void onCustomerCountChanged();
    void onClockChanged();
    void onTodayChanged();
    void onFlyCoin(Vec2 worldPos);
    void onFlyR(Vec2 worldPos);
    void onFlyRenqiFromUI(Vec2 globalPos, int count);
    void onFlyGemFromUI(Vec2 globalPos);
    void onFlyCoinFromUI(Vec2 globalPos);
    void setWarningCoinShow(bool isShown);

    std::optional<TXRollLabelHelper> _coinRoller;
    std::optional<TXRollLabelHelper> _starRoller;
    std::optional<TXRollLabelHelper> _gemRoller;
    /// The warning shows at this much cash or less.
    int _warningCoin = 0;
    Ref<UICoinCrisis> _coinCrisis;

    gui::Child<gui::Text> _coinTf{this, "coinTf"};
    gui::Child<gui::Image> _coin{this, "coin"};
    gui::Child<gui::Text> _starTf{this, "starTf"};
    gui::Child<gui::Image> _star{this, "star"};
    gui::Child<gui::Text> _gemTf{this, "gemTf"};
    gui::Child<gui::Image> _gem{this, "gem"};
    gui::Child<gui::Text> _descTf{this, "descTf"};
    gui::Child<gui::Text> _dayTf{this, "dayTf"};
    gui::Child<gui::Text> _clockTf{this, "clockTf"};
};

} // namespace lk
