/*
 * Takes the place of the interface in the scene tests. Signals and calls from the restaurant end
 * up in plain public members, which a test reads or clears, and the callbacks it is given are kept
 * for the test to run as the player's answer. Some calls also act back on the restaurant through
 * GameFacade::vDiner, which therefore has to exist by then.
 */
#pragma once

#include "foundation/GameFacade.h"
#include "model/ChatVO.h"
#include "model/PredictModel.h"
#include "scene/DinerSceneView.h"
#include "scene/SceneUi.h"

#include <optional>

namespace lk {

/// Stands in for the interface: keeps what the restaurant asked of it and said to the player.
class RecordingUi final : public Object, public SceneUi {
public:
    // The rectangle is in world units; a test converts it with the camera before tapping.
    struct GuideSquare {
        Rect rect;
        std::string tip;
    };

    RecordingUi() {
        GameFacade::nRtOut.addListener(this, [this](const std::string& line) { log.push_back(line); });
        GameFacade::nRtAlertLabel.addListener(this, [this](const std::string& text) { toasts.push_back(text); });
        GameFacade::nPeopleChatPanel.addListener(this, [this](const ChatVO& line) { chats.push_back(line); });
        // Each dropped token is counted here until pickupAllRenqi() hands them over.
        GameFacade::nBaixingDropRenqi.addListener(this, [this] { ++tokens; });
    }

    void playNextDayTrans() override { ++fades; }
    void hideMain() override { isHudShown = false; }
    void showMain() override { isHudShown = true; }
    void refreshMain() override {}
    void setSyncUIScale(float scale) override { overlayScale = scale; }
    void showGuideSquare(const Rect& rect, const std::string& tip) override {
        guideSquare = {rect, tip};
        // Time stands still while a square is shown and goes on when it is hidden, so the two
        // calls belong together.
        GameFacade::vDiner->setTimePaused(true);
    }
    void hideGuideSquare() override {
        guideSquare.reset();
        GameFacade::vDiner->setTimePaused(false);
    }
    // The count is set to zero as it is handed over, so no token is paid out twice.
    void pickupAllRenqi() override { GameFacade::vDiner->onPickupAddRenqi(std::exchange(tokens, 0)); }
    bool hasOpenWindow() const override { return false; }
    void showOfflineReport(const PredictReport& report) override { reports.push_back(report); }
    // Only the latest question is kept, and nothing happens until the test calls confirm. Calling
    // it before any question was asked throws, as the function is then empty.
    void showConfirmBox(const std::string&, const Object*, std::function<void()> onConfirm) override {
        confirm = std::move(onConfirm);
    }
    // The test ends the video itself, with true or false for whether it was watched to the end.
    void offerRewardedVideo(const Object*, std::function<void(bool)> onEnd) override { endVideo = std::move(onEnd); }
    void showTrainedEmployee(const std::shared_ptr<EmployeeVO>& employee) override { trained = employee; }

    std::vector<std::string> log;
    std::vector<std::string> toasts;
    std::vector<ChatVO> chats;
    std::vector<PredictReport> reports;
    // Empty while no square is shown, which is what waiting tests look at.
    std::optional<GuideSquare> guideSquare;
    std::function<void()> confirm;
    std::function<void(bool)> endVideo;
    std::shared_ptr<EmployeeVO> trained;
    int tokens = 0;
    int fades = 0;
    float overlayScale = 0;
    bool isHudShown = true;
};

} // namespace lk
