/*
 * Runs the flight from the first touch to the result. Before that touch, update only looks for it;
 * during the flight it passes one sped-up time step to the background, the ground, the plane and
 * the puffs. The plane answers contacts with signals: a star raises ADD_SCORE, which is counted
 * here and wins at the required number, and a rock raises GAME_OVER. Either end hides the HUD and
 * starts its tweens, and a timer then reports the result.
 */
#include "minigames/tappyplane/TappyPlaneMainController.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/gui/Root.h"
#include "foundation/GameFacade.h"
#include "foundation/config/SheetRows.h"
#include "foundation/time/TXTimer.h"
#include "minigames/frame/MinigameView.h"
#include "minigames/tappyplane/TPBackground.h"
#include "minigames/tappyplane/TPGround.h"
#include "minigames/tappyplane/TPPlane.h"
#include "minigames/tappyplane/TappyPlaneNotifyConst.h"
#include "minigames/tappyplane/UITappyPlaneMain.h"
#include "ui/UIViewController.h"

namespace lk {
namespace {

/// The screen's width in the scene's own units.
constexpr float kViewWidth = 4.8F;
/// How far behind the plane's middle a puff appears, in world units.
constexpr float kPuffOffset = 0.4F;
// As long as the ground's slide in its win animation.
constexpr double kWinAnimSeconds = 1.5;
// Just over the 0.49 seconds of the plane's fall, so the result comes after it.
constexpr double kLoseAnimSeconds = 0.5;

/// The HUD in the panel manager's slot; null once it has gone at the end of the game.
UITappyPlaneMain* hud() {
    return GameFacade::vUI->uiTappyPlaneMain();
}

} // namespace

TappyPlaneMainController::TappyPlaneMainController()
    : MinigameController({.gameWin = &TappyPlaneNotifyConst::GAME_WIN,
                          .gameOver = &TappyPlaneNotifyConst::GAME_OVER,
                          .music = SfxService::BGM_NONE,
                          .background = kMeadowGreen,
                          .hideHud = &UIViewController::hideTappyPlaneUI}),
      _background(&add<TPBackground>()), _ground(&add<TPGround>()), _plane(&add<TPPlane>()) {}

void TappyPlaneMainController::setUp() {
    instance = this;
    fitScreen();
    _starsRequired = minigame().args.at(0);
    _ground->init();
    GameFacade::vUI->showTappyPlaneUI();
    TappyPlaneNotifyConst::GAME_PAUSE.addListener(this, &TappyPlaneMainController::onPause);
    TappyPlaneNotifyConst::ADD_SCORE.addListener(this, &TappyPlaneMainController::onAddScore);
    enableUpdate();
}

void TappyPlaneMainController::update() {
    fitScreen();
    // While the game is paused or settled neither branch runs, so the scrolling stands still and
    // the closing tweens move the parts alone.
    if (isFlying())
        onTick(engine().deltaTime());
    else if (!_isGameStarted && !isGameEnd())
        startOnFirstTouch();
}

void TappyPlaneMainController::onGameWin() {
    gameEnd();
    SfxService::playSfx(SfxService::SFX_WIN);
    _plane->playWinAnim();
    _ground->playWinAnim();
    _background->playWinAnim();
    TXTimer::scheduleOnce(
        this, [this] { onMinigameEnd(true); }, kWinAnimSeconds);
}

void TappyPlaneMainController::onGameOver() {
    gameEnd();
    _plane->playLoseAnim();
    TXTimer::scheduleOnce(
        this, [this] { onMinigameEnd(false); }, kLoseAnimSeconds);
}

void TappyPlaneMainController::fitScreen() {
    // Worked out again on every update, so a change of the screen's width takes effect at once; a
    // width of 9.6 gives a scale of 2.
    setScale(MinigameView::width() / kViewWidth);
}

void TappyPlaneMainController::startOnFirstTouch() {
    const Pointer& pointer = engine().input().primary();
    gui::Root& ui = engine().ui();
    // A finger that slides off a button has not asked to fly.
    if (!pointer.isHeld || ui.isPointerOverWidget() || ui.covers(pointer.pressPosition))
        return;
    _isGameStarted = true;
    if (UITappyPlaneMain* shown = hud())
        shown->hideWelcome();
    SfxService::setBgm(SfxService::BGM_TAPPYPLANE);
}

void TappyPlaneMainController::onTick(float dt) {
    _lastDifficultyIncreaseTime += dt;
    if (_lastDifficultyIncreaseTime > DIFFICULTY_INCREASE_INTERVAL) {
        // Subtracting keeps the remainder, so the steps do not drift. Every 1.5 seconds of flight
        // add 0.1, which doubles the speed after ten steps, about 15 seconds.
        _lastDifficultyIncreaseTime -= DIFFICULTY_INCREASE_INTERVAL;
        _lastDifficultyIncreaseValue += DIFFICULTY_INCREASE_STEP;
    }
    const float hastened = (1 + _lastDifficultyIncreaseValue) * dt;
    _background->moveStep(hastened);
    _ground->moveStep(hastened);
    _plane->moveStep(hastened);
    checkLaunchPuff(hastened);
}

void TappyPlaneMainController::checkLaunchPuff(float dt) {
    // dt is the hastened step, so the puffs keep pace with the ground: at double speed one comes
    // every 0.15 seconds, still 0.3 units of ground after the last.
    _lastPuffTime += dt;
    if (_lastPuffTime <= PUFF_INTERVAL)
        return;
    _lastPuffTime -= PUFF_INTERVAL;
    auto& puff = _ground->add<TPPuff>();
    puff.setWorldPosition(_plane->worldPosition() - kPuffOffset * _plane->toParent().xAxis);
    puff.setRotation(_plane->rotation());
}

void TappyPlaneMainController::onAddScore() {
    ++_starsEarned;
    // A star may still be caught while the HUD goes at the end.
    if (UITappyPlaneMain* shown = hud())
        shown->setStars(_starsEarned, _starsRequired);
    // The star that completes the number skips this sound, as onGameWin plays SFX_WIN.
    if (_starsEarned < _starsRequired)
        SfxService::playSfx(SfxService::SFX_CORRECT);
    else
        TappyPlaneNotifyConst::GAME_WIN.dispatch();
}

void TappyPlaneMainController::gameEnd() {
    SfxService::setBgm(SfxService::BGM_NONE);
    GameFacade::vUI->hideTappyPlaneUI();
}

} // namespace lk
