#pragma once

#include "ui/widgets/CdRefreshHelper.h"

namespace lk {

class CooldownButton;

/// Shows a feature's cooldown on its button, once the tutorial has unlocked the feature.
class UIBottomBtnCdHelper : public Object {
public:
    /// `refreshBubbles` is called whenever the cooldown changes or runs out.
    UIBottomBtnCdHelper(CooldownButton& button, int unlockId, int cdType, std::function<void()> refreshBubbles);

    void refresh();

private:
    void onCdChanged(int cdType, int cdIndex);

    CdRefreshHelper _cdRefreshHelper{this};
    int _unlockId;
    int _cdType;
};

} // namespace lk
