#include "minigames/frame/MinigameController.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/services/Assets.h"
#include "foundation/GameFacade.h"
#include "foundation/loaders/FguiResModel.h"
#include "minigames/frame/MinigameView.h"
#include "scene/DinerSceneView.h"
#include "ui/ModalPanel.h"
#include "ui/UIViewController.h"

namespace lk {

// A game is seldom played twice in a row, and its pictures are tens of mebibytes in the renderer.
MinigameController::~MinigameController() {
    for (const std::string& address : _atlases)
        engine().assets().releasePictures(address);
    if (GameFacade::mGuiRes) // not while the whole game is torn down
        GameFacade::mGuiRes->releaseMinigamePictures();
}

void MinigameController::start() {
    running = this;
    takeCamera();
    _minigame = GameFacade::vDiner->minigame();
    if (_setup.gameWin)
        _setup.gameWin->addListener(this, [this] { finish(true); });
    if (_setup.gameOver)
        _setup.gameOver->addListener(this, [this] { finish(false); });
    setUp();
    SfxService::setBgm(_setup.music);
}

bool MinigameController::settle(bool win) {
    if (isSettled())
        return false;
    _result = win;
    // The listeners go first, so that a question that is closed below does not resume the game.
    onSettled.dispatch();
    for (const Ref<ModalPanel>& window : std::exchange(_windows, {}))
        if (window)
            window->close();
    return true;
}

void MinigameController::announce(bool win) {
    if (Signal<>* signal = win ? _setup.gameWin : _setup.gameOver)
        signal->dispatch();
}

void MinigameController::ownWindow(ModalPanel& window) {
    if (MinigameController* play = running.get())
        play->_windows.emplace_back(&window);
}

void MinigameController::finish(bool win) {
    settle(win);
    if (_result != win || std::exchange(_isFinished, true))
        return;
    if (win)
        onGameWin();
    else
        onGameOver();
}

void MinigameController::onMinigameEnd(bool win) {
    GameFacade::vUI->playNextDayTrans(this, [this, win] { onMinigameEndInternal(win); });
}

void MinigameController::takeCamera() const {
    Camera& camera = engine().world().camera();
    killTweens(&camera);
    camera.setPosition({0, 0});
    camera.orthographicSize = MinigameView::kHeight / 2;
    camera.backgroundColor = _setup.background.value_or(camera.backgroundColor);
}

void MinigameController::onMinigameEndInternal(bool win) const {
    // The restaurant unloads this scene while it hears the result.
    const auto hideHud = _setup.hideHud;
    GameFacade::nMinigameFinish.dispatch(win);
    if (hideHud)
        (GameFacade::vUI->*hideHud)();
}

} // namespace lk
