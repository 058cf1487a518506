#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace lk {

class Object;
struct EmployeeVO;
struct PredictReport;

/// What the restaurant asks of the interface above it. A callback ends with its `owner`.
class SceneUi {
public:
    /// How long after the start of the night fade the screen is black.
    static constexpr double kSecondsUntilDark = 1;

    /// The night fade, two seconds in all.
    virtual void playNextDayTrans() = 0;

    // The main HUD.
    virtual void hideMain() = 0;
    virtual void showMain() = 0;
    virtual void refreshMain() = 0;

    // The overlay that follows the world.
    /// 1 at the starting zoom, more when zoomed in.
    virtual void setSyncUIScale(float scale) = 0;
    /// Frames a rectangle of the world, and pauses the scene's time.
    virtual void showGuideSquare(const Rect& rect, const std::string& tip) = 0;
    /// Resumes the scene's time, whether or not a square was shown.
    virtual void hideGuideSquare() = 0;
    /// Collects every popularity token that is still lying about.
    virtual void pickupAllRenqi() = 0;

    // Windows.
    [[nodiscard]] virtual bool hasOpenWindow() const = 0;
    virtual void showOfflineReport(const PredictReport& report) = 0;
    virtual void showConfirmBox(const std::string& text, const Object* owner, std::function<void()> onConfirm) = 0;
    /// Offers a video for gems. `onEnd` is called exactly once, with whether the reward was paid.
    virtual void offerRewardedVideo(const Object* owner, std::function<void(bool)> onEnd) = 0;
    /// Opens the staff list, and on top of it this employee's page.
    virtual void showTrainedEmployee(const std::shared_ptr<EmployeeVO>& employee) = 0;

protected:
    ~SceneUi() = default;
};

} // namespace lk
