/*
 * Sets up the restaurant scene, carries it through pauses and absences of the app, and serves as
 * the tutorial's stage. The constructor builds the helpers and registers the stage; startGame()
 * then loads the save, builds the level, and only after that attaches listeners and starts the
 * tutorial. Time away is settled either there or in goForeground(), both using _predictModel.
 * Decoration and mini-game queries are passed on to the helper that holds the state.
 */
#include "scene/DinerSceneView.h"

#include "engine/core/Engine.h"
#include "engine/world/World.h"
#include "foundation/Defines.h"
#include "foundation/services/PlayerSettingsModel.h"
#include "foundation/services/SfxService.h"
#include "foundation/services/TXNotificationService.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/Models.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "scene/DrawOrder.h"
#include "scene/Messages.h"
#include "scene/MinigameHandover.h"
#include "scene/SceneUi.h"
#include "scene/Spawners.h"
#include "scene/WaiterDispatch.h"
#include "scene/camera/CamController.h"
#include "scene/decoration/DecorationMode.h"
#include "scene/people/VWBaiXing.h"
#include "scene/town/LevelMapView.h"

namespace lk {

DinerSceneView::DinerSceneView()
    : _spawners(std::make_unique<Spawners>(*this)), _waiters(std::make_unique<WaiterDispatch>(*this)),
      _decoration(std::make_unique<DecorationMode>(*this)), _minigames(std::make_unique<MinigameHandover>(*this)) {
    VWWorldObj::defaultWorldObjContainer = &engine().world().root().add();
    // The ground and the floors lie under everything else, and change only when a floor is laid.
    engine().world().setGroundLayerBelow(DrawOrder::kFloor + 1);
    // From here on the tutorial's requests reach this view instead of the empty stage, so it must
    // happen before startDrive().
    GameFacade::mNewbeGuide->setStage(this);
}

DinerSceneView::~DinerSceneView() {
    // Undoes the setting made in the constructor, because the world belongs to the engine and not
    // to this view.
    engine().world().setGroundLayerBelow(std::nullopt);
}

void DinerSceneView::startGame() {
    Models::loadSave();
    // Decided before anything saves the day again.
    const bool hasBeenAway = _predictModel.shouldCalcOfflineEarns();
    GameFacade::mPlayerSettings->loadSettings();

    setLevel(GameFacade::mDiner->getLevel());
    makeAllFloors();
    makeAllWalls();
    addStaticItems();
    _camController = std::make_unique<CamController>();
    _camController->focusAtCenter(false);
    // Attached only after the level is built, so signals sent during loading and building do not
    // reach the handlers, for instance to restart the spawners.
    initNotify();

    recoveryDay(!hasBeenAway);
    if (hasBeenAway) {
        // The report covers the time before this start; launchYingYe() is called here only on this
        // path.
        _ui->showOfflineReport(_predictModel.calcOfflineEarns());
        launchYingYe();
    }
    _ui->refreshMain();
    // Polls the tutorial at once, so its first step may call hideDiner() within this line. The
    // level, the camera and the main window must exist by then.
    GameFacade::mNewbeGuide->startDrive();
    SfxService::setBgm(SfxService::BGM_YINGYE);
}

void DinerSceneView::initNotify() {
    GameFacade::nGamedataEmployeeDeleted.addListener(this, &DinerSceneView::onGameDataRemoveEmployeeVO);
    GameFacade::nGamedataEmployeeInstantAdded.addListener(this, &DinerSceneView::onGameDataInstantAddEmployee);
    GameFacade::nEmployeeJobChanged.addListener(this, &DinerSceneView::onEmployeeChangeJob);
    GameFacade::nTotalMeiliChanged.addListener(this, &DinerSceneView::onTotalMeiliChanged);
}

void DinerSceneView::onEmployeeChangeJob() {
    // The view on the floor keeps today's job.
    toast("职业变更将会在明日生效");
}

void DinerSceneView::onTotalMeiliChanged() {
    restartSpawners();
}

void DinerSceneView::goBackground() {
    GameFacade::mDay->saveDayTime();
    GameFacade::sOsNotification->scheduleOfflineNotification();
}

void DinerSceneView::goForeground(std::int64_t secondsAway) {
    // An absence is settled only outside decorating and mini-games, and only if the model accepts
    // its length. Otherwise the day on screen goes on as it was, and just the main window and the
    // notifications are brought up to date.
    if (!isInGongJiangPuMode() && !minigame() && _predictModel.shouldCalcOfflineEarns(secondsAway)) {
        // The pending day change and the open business are ended before the day is set up again
        // below, so that neither carries on into the new state.
        cancelDayChange();
        quitYingYe();
        // Sent before the report opens, so that the request to close all panels does not come
        // after it.
        GameFacade::nReqDismissAllPanels.dispatch();
        _ui->showOfflineReport(_predictModel.calcOfflineEarns());
        _spawners->forgetInterrupted();
        recoveryDay(true);
    }
    _ui->refreshMain();
    GameFacade::sOsNotification->cancelPendingNotifications();
}

// Switches map, world objects, camera and main window together. The camera is centred again on
// each return, so a position the player had scrolled to is not kept.
void DinerSceneView::setOnScreen(bool isOnScreen) {
    _vLevelMap->setActive(isOnScreen);
    VWWorldObj::defaultWorldObjContainer->setActive(isOnScreen);
    _camController->setEnabled(isOnScreen);
    if (isOnScreen) {
        _camController->focusAtCenter(false);
        _ui->showMain();
    } else {
        _ui->hideMain();
    }
}

bool DinerSceneView::isInGongJiangPuMode() const {
    return _decoration->isInGongJiangPuMode();
}

const TXCsvMinigame* DinerSceneView::minigame() const {
    return _minigames->minigame();
}

int DinerSceneView::minigameParam() const {
    return _minigames->minigameParam();
}

const std::shared_ptr<EmployeeVO>& DinerSceneView::minigameTrainEmployeeVO() const {
    return _minigames->minigameTrainEmployeeVO();
}

// The tutorial

bool DinerSceneView::isCalmMoment() const {
    // Between two days is no time either: the opening would undo a step's pause.
    return _isOpen && !minigame() && !_ui->hasOpenWindow();
}

void DinerSceneView::shuaFirstClient() {
    _firstClient = &VWBaiXing::createFirstClient();
    // Set after creation, so it replaces whatever value createFirstClient() left there.
    _firstClient->naixin = Defines::PLAYER_MEILI;
}

void DinerSceneView::focusAtTile(Vec2i tile) {
    // Reached from the tutorial through TutorialStage, for example when the player answers the
    // line about the customer at the door.
    _camController->focusAtTile(tile, true);
}

void DinerSceneView::guideTo(const VWWorldObj& target, std::string_view tipKey) {
    // Hands over the target's box as it is at this call, together with the translated text for the
    // key.
    _ui->showGuideSquare(target.getGuideBBox(), localized(tipKey));
}

} // namespace lk
