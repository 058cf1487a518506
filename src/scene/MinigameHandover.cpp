/*
 * Leads the restaurant through a mini-game as a state machine. A launch counts only in Idle and an
 * end only in Playing; signals at other times are dropped. A training, or a mission whose game has
 * a scene, goes through Launching and Playing, while other missions wait in VideoOffer. The row
 * and its parameter or employee stay set until clear(), because loading, unloading and the reward
 * read them.
 */
#include "scene/MinigameHandover.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/world/World.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/services/SfxService.h"
#include "model/DinerModel.h"
#include "model/MissionModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "scene/DinerSceneView.h"
#include "scene/SceneUi.h"

namespace lk {
namespace {

int trainingGameId(int job) {
    // One configuration row holds a game id per job; the last serves every job not named here.
    const TXCsvCoef& games = GameFacade::mConfig->GetCoef("minigameForTrain");
    switch (job) {
    case Defines::ETYPE_XiaoEr: return games.param1;
    case Defines::ETYPE_ZhangGui: return games.param2;
    case Defines::ETYPE_ChuShi: return games.param3;
    default: return games.param4;
    }
}

} // namespace

MinigameHandover::MinigameHandover(DinerSceneView& scene) : _scene(scene) {
    GameFacade::nLaunchMinigame.addListener(this, &MinigameHandover::onLaunchMinigameForMission);
    GameFacade::nLaunchMinigameForTraining.addListener(this, &MinigameHandover::onLaunchMinigameForTraining);
    GameFacade::nMinigameFinish.addListener(this, &MinigameHandover::onMinigameEnd);
}

void MinigameHandover::onLaunchMinigameForMission(const TXCsvMission& mission) {
    if (_state != State::Idle)
        return;
    _minigame = &sheets().minigameDic[mission.gameId];
    _minigameParam = mission.gameParam;
    if (!_minigame->scenename.empty()) {
        launchMinigameInternal();
        return;
    }
    // Set before the offer is made, so that an immediate answer, which returns to Idle, is not
    // overwritten.
    _state = State::VideoOffer;
    _scene.ui().offerRewardedVideo(this, [this](bool isRewarded) { onPlayAdMissionEnd(isRewarded); });
}

void MinigameHandover::onLaunchMinigameForTraining(const std::shared_ptr<EmployeeVO>& employee) {
    if (_state != State::Idle)
        return;
    _minigame = &sheets().minigameDic[trainingGameId(employee->type)];
    _minigameTrainEmployeeVO = employee;
    launchMinigameInternal();
}

void MinigameHandover::launchMinigameInternal() {
    // Set before the business closes, so that keepsBusinessClosed() already bars a reopening
    // during the fade.
    _state = State::Launching;
    _scene.quitYingYe();
    _scene.ui().playNextDayTrans();
    const auto swapScenes = [this] {
        _state = State::Playing;
        _scene.setOnScreen(false);
        engine().world().loadScene(_minigame->scenename);
    };
    // The swap waits until the screen is dark, so the player does not see the restaurant vanish.
    TXTimer::scheduleOnce(this, swapScenes, SceneUi::kSecondsUntilDark);
}

void MinigameHandover::onMinigameEnd(bool isSuccess) {
    if (_state != State::Playing)
        return;
    engine().world().unloadScene(_minigame->scenename);
    _scene.setOnScreen(true);

    // Whatever goes wrong with the reward, the player must get the restaurant back.
    guarded([&] {
        // The employee tells the two kinds apart: only a training has one.
        if (!_minigameTrainEmployeeVO) {
            GameFacade::mMission->onMinigameEnd(isSuccess);
            return;
        }
        if (isSuccess)
            rewardTraining();
        // The tutorial hears of the training even if it failed.
        GameFacade::mNewbeGuide->onTrainClicked();
    });

    // Must come before recoveryDay(): while the state is Playing, launchYingYe() refuses to open.
    clear();
    _scene.recoveryDay(true);
    SfxService::setBgm(SfxService::BGM_YINGYE);
}

void MinigameHandover::onPlayAdMissionEnd(bool isSuccess) {
    // Idle again before the mission model gets the result, so that a game launched in response is
    // not turned away.
    clear();
    GameFacade::mMission->onMinigameEnd(isSuccess);
}

void MinigameHandover::rewardTraining() {
    // A reference to the member, good only until clear().
    const std::shared_ptr<EmployeeVO>& employee = _minigameTrainEmployeeVO;
    // A day that began during the game may have seen the employee off.
    if (std::ranges::count(GameFacade::mDiner->employeeList(), employee) == 0)
        return;
    GameFacade::mDiner->trainEmployee(employee);
    _scene.ui().showTrainedEmployee(employee);
    GameFacade::nPeopleChatPanel.dispatch({employee->head, employee->name, localized("培训成功"), {}});
}

void MinigameHandover::clear() {
    _state = State::Idle;
    _minigame = nullptr;
    _minigameParam = 0;
    _minigameTrainEmployeeVO = nullptr;
}

} // namespace lk
