/*
 * Sets up the scene overlay and the HUD, and turns messages and input into panels. Other code
 * dispatches a GameFacade signal, and a handler registered in listen() opens the matching box,
 * chat or catalogue. Two checks run on each engine update: one turns a press on the modal layer
 * into nTouchModalLayer, which UIOnceWin answers, and the other watches the back key. The overlay
 * is made in init(), and the methods that forward to it do not test for null, so init() has to run
 * before them.
 */
#include "ui/UIViewController.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/gui/Root.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/services/SfxService.h"
#include "foundation/time/TXTimer.h"
#include "model/OwnItemVO.h"
#include "ui/TXFGUIHelper.h"
#include "ui/UIOnceWin.h"
#include "ui/decoration/Catalogue.h"
#include "ui/decoration/UIZxFloorPanel.h"
#include "ui/decoration/UIZxWallPanel.h"
#include "ui/dialogs/UIAlertBox.h"
#include "ui/dialogs/UIChatPanel.h"
#include "ui/dialogs/UIConfirmBox.h"
#include "ui/dialogs/UIConfirmVideoPlayBox.h"
#include "ui/hud/OpenPanel.h"
#include "ui/hud/Toasts.h"
#include "ui/hud/UIDayTransDark.h"
#include "ui/hud/UIMain.h"
#include "ui/overlay/SceneOverlay.h"

namespace lk {
namespace {

constexpr double kNightFadeSeconds = 2;

void onItemNotEnough(const std::shared_ptr<OwnItemVO>& item) {
    UIAlertBox::create(localizedFormat("物品p0不足", sheets().itemDic[item->csvId].name));
}

void onAlertBox(const std::string& text) {
    UIAlertBox::create(text);
}

void onEmployeeChat(const ChatVO& vo) {
    UIChatPanel::create().showChat(vo);
}

void onReqWallChange(VWWall& wall) {
    UIZxWallPanel::create().RefreshList(wall);
}

// Creating the panel adds no rows. RefreshList has to follow, since it stores the tapped tile and
// then fills the list for it.
void onReqFloorChange(Vec2i tile) {
    UIZxFloorPanel::create().RefreshList(tile);
}

} // namespace

// The static state is reset before anything is built, because it outlives a single game. The
// overlay and the HUD come next, and listening starts last, so no message or update reaches these
// handlers while the two are still being set up.
void UIViewController::init() {
    // A game that ran earlier in this process may have ended with windows open.
    UIOnceWin::numOnceWin = 0;
    // The bookmarks are static too: without this, a new game would open its catalogues at the old
    // game's scroll positions.
    Catalogue::forgetBookmarks();
    initSyncScene();
    showMain();
    uiMain().init();
    listen();
}

void UIViewController::initSyncScene() {
    _syncSceneContainer = &gui::make<SceneOverlay>();
    _syncSceneContainer->setLayer(UiLayer::kOverlay);
    TXFGUIHelper::showInRoot(*_syncSceneContainer);
    _syncSceneContainer->init();
    // The HUD is looked up when a star arrives, not here, so it does not matter that init() shows
    // the HUD only after this step.
    _syncSceneContainer->onStarCollected.addListener(this, [this] { uiMain().bottom().onStarCollected(); });
}

void UIViewController::listen() {
    GameFacade::nOnItemNotEnough.addListener(this, onItemNotEnough);
    GameFacade::nRtAlertLabel.addListener(this, &UIViewController::onAlertLabel);
    GameFacade::nRtAlertBox.addListener(this, onAlertBox);
    GameFacade::nPeopleChatPanel.addListener(this, onEmployeeChat);
    GameFacade::nReqWallChange.addListener(this, onReqWallChange);
    GameFacade::nReqFloorChange.addListener(this, onReqFloorChange);

    // Presses and the back key are polled: both checks read the input state of the current update
    // and do nothing unless something was pressed in it.
    engine().onUpdate.addListener(this, &UIViewController::checkIfTouchingModalLayer);
    engine().onUpdate.addListener(this, &UIViewController::checkBackKey);
    engine().ui().onButtonClicked.addListener(this, [] { SfxService::playSfx(SfxService::SFX_BTN); });
}

void UIViewController::onAlertLabel(const std::string& text) {
    showToast(text);
}

// Creates the HUD at the first call and hands out the same one afterwards, so callers need no null
// check. It does not call the HUD's own init(), which is left to UIViewController::init().
UIMain& UIViewController::uiMain() {
    if (!_uiMain) {
        _uiMain = &UIMain::CreateInstance();
        _uiMain->setName("main");
        _uiMain->setLayer(UiLayer::kHud);
    }
    return *_uiMain;
}

void UIViewController::showMain() {
    TXFGUIHelper::showInRoot(uiMain());
}

void UIViewController::hideMain() {
    TXFGUIHelper::hideInRoot(uiMain());
}

void UIViewController::refreshMain() {
    uiMain().refresh();
}

void UIViewController::setSyncUIScale(float scale) {
    _syncSceneContainer->setSyncUIScale(scale);
}

void UIViewController::showGuideSquare(const Rect& rect, const std::string& tip) {
    _syncSceneContainer->showGuideSquare(rect, tip);
}

void UIViewController::hideGuideSquare() {
    _syncSceneContainer->hideGuideSquare();
}

void UIViewController::pickupAllRenqi() {
    _syncSceneContainer->pickupAllRenqi();
}

bool UIViewController::hasOpenWindow() const {
    return UIOnceWin::numOnceWin > 0;
}

void UIViewController::showOfflineReport(const PredictReport& report) {
    OpenPanel::offlineReport(report);
}

void UIViewController::showConfirmBox(const std::string& text, const Object* owner, std::function<void()> onConfirm) {
    UIConfirmBox::create(owner, text, std::move(onConfirm));
}

void UIViewController::offerRewardedVideo(const Object* owner, std::function<void(bool)> onEnd) {
    UIConfirmVideoPlayBox::create(owner, std::move(onEnd));
}

void UIViewController::showTrainedEmployee(const std::shared_ptr<EmployeeVO>& employee) {
    OpenPanel::staffList();
    OpenPanel::employeeDetail(employee);
}

// Looks at the first pointer alone, and at the moment of pressing, so holding a finger down does
// not dispatch again. The touch target must be the modal layer itself: a press that lands on a
// window's content has another target and leaves the windows open.
void UIViewController::checkIfTouchingModalLayer() {
    const gui::Root& root = engine().ui();
    if (engine().input().pointers()[0].wasPressed && root.touchTarget() == &root.modalLayer())
        GameFacade::nTouchModalLayer.dispatch();
}

// Asks before quitting, and only while the HUD is on the stage. After hideMain(), as when another
// HUD has taken over, the back key does nothing here.
void UIViewController::checkBackKey() {
    if (engine().input().wasBackPressed() && uiMain().isShownOnStage())
        UIConfirmBox::create(this, localized("quitMsg"), [] { engine().quit(); });
}

// Shows a fresh fade and disposes it after kNightFadeSeconds. The fade is also the owner of its
// timer, so the captured reference is not used if the fade has gone before the time is up.
void UIViewController::playNextDayTrans() {
    auto& fade = UIDayTransDark::CreateInstance();
    fade.setName("nightFade");
    TXFGUIHelper::keepFullScreen(fade);
    TXFGUIHelper::showInRoot(fade);
    TXTimer::scheduleOnce(
        &fade, [&fade] { fade.dispose(); }, kNightFadeSeconds);
}

// Starts two independent timers: the callback's, tied to the caller's owner, and the fade's, tied
// to the fade itself. If the owner goes away, just the callback is lost, and the screen still
// brightens after two seconds.
void UIViewController::playNextDayTrans(const Object* owner, std::function<void()> callbackWhenBlackScreen) {
    TXTimer::scheduleOnce(owner, std::move(callbackWhenBlackScreen), kSecondsUntilDark);
    playNextDayTrans();
}

} // namespace lk
