#include "app/GameMainController.h"

#include "app/LoadingScreenController.h"
#include "app/Wiring.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/gui/Root.h"
#include "engine/services/Database.h"
#include "foundation/Foundation.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/loaders/FguiResModel.h"
#include "foundation/loaders/SpriteResModel.h"
#include "foundation/loaders/TileResModel.h"
#include "foundation/services/TXNotificationService.h"
#include "foundation/services/UnionRewardedAdController.h"
#include "minigames/Minigames.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/MapModel.h"
#include "model/Models.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "scene/DinerSceneView.h"
#include "ui/UIViewController.h"
#include "ui/dialogs/UIConsentPanel.h"

#include <array>

namespace lk {
namespace {

constexpr double kOverlaySeconds = 0.1;

/// Starts a loader and gives the signal with which it finishes.
using LoadingStep = Signal<>* (*)();

constexpr std::array<LoadingStep, 5> kLoadingChain{
    [] { return &GameFacade::mConfig->LoadCsvConfigFromAAS().OnCsvLoaded; },
    [] { return &GameFacade::mSpriteRes->loadSpriteAtlas().onSpriteAtlasLoaded; },
    [] { return &GameFacade::mTileRes->loadTileAssets().onTilesLoaded; },
    [] { return &GameFacade::mMap->loadLevelMaps().onLevelMapsLoaded; },
    [] { return &GameFacade::mGuiRes->loadUIPacks(bindPackages).onCorepacksLoaded; },
};

} // namespace

/// Made from the top down and destroyed from the bottom up, so each may use those above it.
struct GameMainController::Parts {
    Foundation foundation;
    Models models;
    Registered<DinerSceneView> scene{GameFacade::vDiner};
    Registered<UIViewController> ui{GameFacade::vUI};
    Registered<TXNotificationService> notifications{GameFacade::sOsNotification, gatherReminderFacts};
    /// Made on entering the game.
    std::optional<Registered<UnionRewardedAdController>> ads;
};

GameMainController::GameMainController() : _chosenLanguage(determineLanguage(engine().platform().language())) {
    World& world = engine().world();
    world.registerScene(LOADING_SCENE_NAME,
                        [language = _chosenLanguage] { return std::make_unique<LoadingScreenController>(language); });
    Minigames::registerScenes();
    world.loadScene(LOADING_SCENE_NAME);

    _parts = std::make_unique<Parts>();
    GameFacade::vGameMain = this;
    try {
        scheduleLoadingProcess();
    } catch (...) {
        GameFacade::vGameMain = nullptr;
        throw;
    }

    engine().onPaused.addListener(this, &GameMainController::onPaused);
    engine().onFocusGained.addListener(this, &GameMainController::onFocusGained);
}

GameMainController::~GameMainController() {
    _parts.reset();
    GameFacade::vGameMain = nullptr;
}

void GameMainController::scheduleLoadingProcess() {
    GameFacade::mConfig->init(GameConfigVO{}, _chosenLanguage);
    runLoadingStep(0);
}

void GameMainController::runLoadingStep(std::size_t step) {
    // Left to the signal's guard, an error would abandon only this step, and the player would wait on the
    // loading art for ever; it stops the game instead.
    const auto error = errorOf([&] {
        if (step < kLoadingChain.size())
            kLoadingChain[step]()->addOnce(this, [this, step] { runLoadingStep(step + 1); });
        else
            finishLoadingAndEnterGame();
    });
    if (error)
        throw FatalError("The game cannot be loaded: " + *error);
}

void GameMainController::finishLoadingAndEnterGame() {
    _parts->foundation.openSave();
    if (const auto error = errorOf([this] { enterGame(); }))
        GameFacade::mDbManager->refuse(*error);
    _isGameEntered = true;
    engine().world().unloadScene(LOADING_SCENE_NAME);
}

void GameMainController::enterGame() {
    GameFacade::mDiner->init();
    GameFacade::sOsNotification->init();
    GameFacade::vUI->init();
    GameFacade::vDiner->setUi(*GameFacade::vUI);
    // The consent question, when it is still to be asked, is open before the tutorial first looks for a
    // calm moment, so that the guide's first line waits until it is answered.
    _parts->ads.emplace(GameFacade::vAd);
    GameFacade::vAd->start([](auto onAnswer) { UIConsentPanel::create(std::move(onAnswer)); });
    GameFacade::vDiner->startGame();
    GameFacade::vAd->enableBottomBanner = GameFacade::mNewbeGuide->isAllGuideFinished();
}

void GameMainController::onPaused() {
    if (!_isGameEntered)
        return;
    // Leaving stamps the day anew, so a return that is still pending has to be settled first.
    runLoadingCallback();
    GameFacade::vDiner->goBackground();
}

void GameMainController::onFocusGained() {
    if (!_isGameEntered)
        return;
    // Taken now: the world runs on behind the loading art, and any payment stamps the day anew.
    const std::int64_t secondsAway = GameFacade::mDay->passedMsSinceLastSave();
    showLoading([secondsAway] { GameFacade::vDiner->goForeground(secondsAway); });
}

void GameMainController::showLoading(std::function<void()> callback) {
    if (!onLoadingFinishedCallback)
        onLoadingFinishedCallback = std::move(callback);
    if (++requestedShowingLoading > 1)
        return;
    engine().world().onSceneLoaded.addListener(this, &GameMainController::onLoadingSceneLoaded);
    engine().world().loadSceneAsync(LOADING_SCENE_NAME);
}

void GameMainController::onLoadingSceneLoaded(const std::string& scene) {
    if (scene != LOADING_SCENE_NAME)
        return;
    engine().world().onSceneLoaded.removeListener(this);
    engine().ui().setVisible(false);
    TXTimer::scheduleOnce(
        this, [this] { hideLoading(); }, kOverlaySeconds);
}

void GameMainController::hideLoading() {
    runLoadingCallback();
    engine().ui().setVisible(true);
    engine().world().unloadScene(LOADING_SCENE_NAME);
    requestedShowingLoading = 0;
}

void GameMainController::runLoadingCallback() {
    if (const auto callback = std::exchange(onLoadingFinishedCallback, nullptr))
        guarded(callback);
}

} // namespace lk
