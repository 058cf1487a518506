/*
 * Meets the scene's calls for an interface with empty bodies; only the two that owe the caller an
 * answer give one.
 */
#pragma once

#include "scene/SceneUi.h"

namespace lk {

/// Lets the restaurant run with no interface above it.
class NoUi final : public SceneUi {
public:
    void playNextDayTrans() override {}
    void hideMain() override {}
    void showMain() override {}
    void refreshMain() override {}
    void setSyncUIScale(float) override {}
    void showGuideSquare(const Rect&, const std::string&) override {}
    void hideGuideSquare() override {}
    void pickupAllRenqi() override {}
    bool hasOpenWindow() const override { return false; }
    void showOfflineReport(const PredictReport&) override {}
    // The callback is dropped without being run, so nothing that depends on the confirmation
    // happens.
    void showConfirmBox(const std::string&, const Object*, std::function<void()>) override {}
    // Reports false before returning, so the caller must be ready for `onEnd` to run inside this
    // call.
    void offerRewardedVideo(const Object*, std::function<void(bool)> onEnd) override { onEnd(false); }
    void showTrainedEmployee(const std::shared_ptr<EmployeeVO>&) override {}
};

} // namespace lk
