/*
 * Runs the complete game through its life cycle: prepare a save, launch, enter, leave, quit or
 * die, and start again. The constructors and restarts end in start(), which builds a fresh engine
 * and controller and steps until the game is entered. Quitting differs from dying only in pausing
 * the engine first.
 */
#include "support/app/GameDriver.h"

#include "app/GameMainController.h"
#include "engine/services/RewardedAds.h"
#include "engine/world/World.h"
#include "foundation/save/SaveService.h"
#include "model/Models.h"
#include "support/model/PreparedSaves.h"

namespace lk {

GameDriver::GameDriver(HeadlessPlatform::Settings settings, const SaveEdit& prepareSave)
    : EngineDriver(std::move(settings)) {
    // Consent and save edits must come before start(), while no game is running.
    engine().ads().storeConsent(true);
    if (prepareSave)
        editSave(prepareSave);
    start();
}

GameDriver::GameDriver(HeadlessPlatform::Settings settings, FirstRun) : EngineDriver(std::move(settings)) {
    start();
}

// Defined here because unique_ptr needs the complete GameMainController to delete it.
GameDriver::~GameDriver() = default;

void GameDriver::restart(double secondsClosed) {
    quit();
    platform().passTime(secondsClosed);
    start();
}

void GameDriver::killAndRestart() {
    kill();
    start();
}

void GameDriver::leaveFor(double seconds) {
    engine().pause();
    platform().passTime(seconds);
    engine().resume();
    // One frame must pass first, or the wait could end before the loading art had a chance to
    // appear.
    step();
    if (!runUntil([this] { return !isLoadingArtUp(); }))
        throw std::runtime_error("the game never came back");
}

void GameDriver::quit() {
    engine().pause();
    kill();
}

void GameDriver::kill() {
    _game.reset();
}

void GameDriver::editSave(const SaveEdit& edit) {
    writePreparedSave([&] {
        Models::loadSave();
        edit();
    });
}

void GameDriver::launch() {
    restartEngine();
    _game = std::make_unique<GameMainController>();
}

void GameDriver::start() {
    launch();
    if (!runUntil([this] { return _game->isGameEntered(); }))
        throw std::runtime_error("the game was never entered");
}

bool GameDriver::isLoadingArtUp() const {
    return engine().world().findScene(GameMainController::LOADING_SCENE_NAME) != nullptr;
}

std::string GameDriver::savePath() {
    return platform().dataFolder() + "/" + SaveService::kFileName;
}

} // namespace lk
