/*
 * Runs the bottom bar: wires its buttons, decides which of them show a bubble, and catches the
 * icons that fly to the warehouse buttons. init must come before refresh, which uses the cooldown
 * helper that init creates. After that, signals lead to the bubble checks, which work out the
 * state afresh instead of tracking changes. The town menu is driven from here as well: the bar
 * hands it the single wants and shows them joined on the map button. Collected stars are counted
 * here until they charge the turbo button.
 */
#include "ui/hud/UIBottomBar.h"

#include "engine/core/Tween.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/services/SfxService.h"
#include "model/CaiYaoModel.h"
#include "model/CdModel.h"
#include "model/DinerModel.h"
#include "model/OwnItemsModel.h"
#include "model/ShiCaiModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "scene/DinerSceneView.h"
#include "scene/town/TownFunction.h"
#include "ui/hud/OpenPanel.h"
#include "ui/widgets/CoinFlyAnim.h"
#include "ui/widgets/UIIconBubbleHelper.h"

namespace lk {
namespace {

using UIIconBubbleHelper::castOrRemove;

constexpr int kMenuClosed = 0;
constexpr int kMenuOpen = 1;
constexpr float kCatchScale = 1.5F;
constexpr float kCatchSeconds = 0.4F;

bool isWaiting(int guideStep) {
    return GameFacade::mNewbeGuide->isWaitingAction(guideStep);
}

bool isUnlocked(int unlockId) {
    return GameFacade::mNewbeGuide->isUnlocked(unlockId);
}

bool hasEnded(int cdType) {
    return GameFacade::mCd->isCdEnd(cdType);
}

void flyToWarehouse(gui::Button& warehouseBtn, Vec2 from, int itemId) {
    CoinFlyAnim::makeFly(OwnItemsModel::getIconUrl(itemId), SfxService::SFX_EQUIP, warehouseBtn, from);
    // Ends the bounce of an earlier catch, so that two tweens do not pull at the same scale. The
    // button then jumps to 1.5 and shrinks back to 1 in 0.4 s.
    killTweens(&warehouseBtn);
    warehouseBtn.setScale(kCatchScale);
    tween(&warehouseBtn).scaleTo(1, kCatchSeconds);
}

} // namespace

void UIBottomBar::init() {
    // An ended training cooldown raises a bubble on this same button, so the helper is handed
    // refreshBubbles as its callback.
    _ygBtnCdHelper.emplace(*_ygBtn, Defines::UNLOCK_TRAIN, CdModel::CD_TRAIN_EMPLOYEE, [this] { refreshBubbles(); });
    _xiaozhenMenu->init({.onClose = [this] { toggleTownMenu(); },
                         .onClickLh = [this] { onClickLh(); },
                         .refreshBubbles = [this] { refreshBubbles(); }});
    initButtons();
    listen();
}

void UIBottomBar::initButtons() {
    // The action is either a free function from OpenPanel or a member of this class; onClick takes
    // both.
    const auto initButton = [this](gui::Button& button, std::string_view titleKey, auto action) {
        button.setTitle(localized(titleKey));
        button.onClick(this, action);
    };
    initButton(*_ygBtn, "menuYg", OpenPanel::staffList);
    initButton(*_lsckBtn, "menuLsck", &UIBottomBar::onClickFoodWarehouse);
    initButton(*_djckBtn, "menuDjck", OpenPanel::equipmentWarehouse);
    initButton(*_bbBtn, "menuBb", OpenPanel::charts);
    initButton(*_mapBtn, "titleTown", &UIBottomBar::toggleTownMenu);
    _settingsBtn->onClick(this, OpenPanel::settings);
    _turboBtn->onClick(this, &UIBottomBar::startTurbo);
    // Stays hidden until onStarCollected shows it for the first star that counts.
    _turboBtn->setVisible(false);
}

void UIBottomBar::listen() {
    GameFacade::nReqTownFunction.addListener(this, &UIBottomBar::onReqTownFunction);
    GameFacade::nUnlocked.addListener(this, &UIBottomBar::onUnlocked);
    GameFacade::nUnlockedList.addListener(this, &UIBottomBar::onUnlockedList);
    GameFacade::nOnceWinChanged.addListener(this, &UIBottomBar::onOnceWinChanged);
    // The banner is asked for only while a window is open, so it is withdrawn when the bar leaves
    // the stage.
    onRemovedFromStage(this, [] { GameFacade::nReqToggleBanner.dispatch(false); });

    GameFacade::nOnItemNumChanged.addListener(this, &UIBottomBar::onItemNumChanged);
    GameFacade::nGuideActChanged.addListener(this, &UIBottomBar::onGuideActChanged);
    GameFacade::nRefreshDev.addListener(this, &UIBottomBar::onDevChanged);
    GameFacade::nGamedataEmployeeSalaryChanged.addListener(this, &UIBottomBar::onEmployeeWarningChanged);
    GameFacade::nGamedataEmployeeFired.addListener(this, &UIBottomBar::onEmployeeWarningChanged);
    GameFacade::nGamedataCelueStarted.addListener(this, &UIBottomBar::onCelueStarted);

    GameFacade::nUIFoodFly.addListener(this, &UIBottomBar::onFoodFly);
    GameFacade::nUIEquipFly.addListener(this, &UIBottomBar::onEquipFly);
}

void UIBottomBar::refresh() {
    onUnlockedList();
    _ygBtnCdHelper->refresh();
    _xiaozhenMenu->refresh();
    refreshBubbles();
}

void UIBottomBar::setTownMenuOpen(bool isOpen) {
    _xiaozhen->setSelectedIndex(isOpen ? kMenuOpen : kMenuClosed);
}

void UIBottomBar::toggleTownMenu() {
    // A closed menu opens, and any other page goes back to closed.
    setTownMenuOpen(_xiaozhen->selectedIndex() == kMenuClosed);
    // The cinema's cooldown may have run out since the last check, and listen connects no signal
    // for that, so each toggle looks again.
    checkBubbles4Theater();
}

void UIBottomBar::onUnlockedList() {
    _ygBtn->setEnabled(isUnlocked(Defines::UNLOCK_EMP_MANAGE));
    _mapBtn->setEnabled(isUnlocked(Defines::UNLOCK_XIAOZHEN));
    _xiaozhenMenu->refreshLocks();
}

void UIBottomBar::onUnlocked(int unlockId) {
    // The locks are brought up to date for whatever was unlocked, before the cases that need
    // something more.
    onUnlockedList();
    switch (unlockId) {
    case Defines::UNLOCK_EMP_MANAGE: checkBubbles4Employees(); break;
    case Defines::UNLOCK_RENCAISHICHANG:
    case Defines::UNLOCK_GONGJIANGPU:
    case Defines::UNLOCK_LIANGHANG:
    case Defines::UNLOCK_YANFA:
    // These features sit in the town menu, so it is opened to bring the new entry into view. It is
    // set open, not toggled, so several unlocks in a row leave it open.
    case Defines::UNLOCK_PROPSSTORE: setTownMenuOpen(true); break;
    default: break;
    }
}

void UIBottomBar::onReqTownFunction(TownFunction function) {
    switch (function) {
    case TownFunction::kTF_RenCaiShiChang: return OpenPanel::staffMarket();
    // Uses the same handler as the menu's own button, so both ways into the shop stay alike.
    case TownFunction::kTF_ShiCaiShangDian: return onClickLh();
    case TownFunction::kTF_JiaJuShangDian: return OpenPanel::workshop();
    case TownFunction::kTF_DaoJuShangDian: return OpenPanel::propsStore();
    case TownFunction::kTF_ChuYiXueYuan: return OpenPanel::dishDevelopment();
    case TownFunction::kTF_DianYingYuan: return OpenPanel::cinema();
    default: return;
    }
}

void UIBottomBar::onClickLh() {
    OpenPanel::ingredientShop();
}

void UIBottomBar::onClickFoodWarehouse() {
    OpenPanel::ingredientWarehouse();
}

void UIBottomBar::onGuideActChanged() {
    refreshBubbles();
}

void UIBottomBar::onDevChanged() {
    refreshBubbles();
}

void UIBottomBar::onEmployeeWarningChanged() {
    checkBubbles4Employees();
}

void UIBottomBar::onCelueStarted() {
    checkBubbles4Employees();
}

void UIBottomBar::onFoodFly(Vec2 rootPos, int itemId) {
    flyToWarehouse(*_lsckBtn, rootPos, itemId);
}

void UIBottomBar::onEquipFly(Vec2 rootPos, int itemId) {
    flyToWarehouse(*_djckBtn, rootPos, itemId);
}

void UIBottomBar::onOnceWinChanged(int numOpen) {
    setVisible(numOpen <= 0);
    // The bar gives way to any open window. Off the stage the banner is left alone, since leaving
    // it has already dispatched false.
    if (isOnStage())
        GameFacade::nReqToggleBanner.dispatch(numOpen > 0);
}

void UIBottomBar::onItemNumChanged(const std::shared_ptr<OwnItemVO>& item, int /*change*/) {
    // Only ingredients bear on the stock warning, so changes to other items need no check.
    if (sheets().itemDic[item->csvId].type == Defines::ITEM_TYPE_SHICAI)
        checkBubblesForCk();
}

void UIBottomBar::refreshBubbles() {
    checkBubbles4Employees();
    checkBubblesForCk();

    // The wants are kept as values because they are used twice: the menu gets them one by one, and
    // the map button shows one bubble for them all, so that they can be noticed while the menu is
    // closed.
    const bool wantsStaff = isWaiting(Defines::GUIDE_Recruit);
    const bool wantsWorkshop = isWaiting(Defines::GUIDE_BuyDesk) || hasEnded(CdModel::CD_LEVEL_UPGRADE);
    // A dish in development rules this out, even while the guide waits for the step. Once the
    // feature is unlocked, an idle kitchen is enough.
    const bool wantsDish = (isWaiting(Defines::GUIDE_YanFa) || isUnlocked(Defines::UNLOCK_YANFA)) &&
                           !GameFacade::mCaiYao->isCaiYaoDeveloping();
    const bool wantsProps = isWaiting(Defines::GUIDE_PropsStore);
    _xiaozhenMenu->showWants({.staff = wantsStaff, .workshop = wantsWorkshop, .dish = wantsDish, .props = wantsProps});
    castOrRemove(*_mapBtn,
                 wantsStaff || wantsWorkshop || wantsDish || wantsProps || hasEnded(CdModel::CD_QUALITY_SHICAI));

    checkBubbles4Theater();
}

void UIBottomBar::checkBubbles4Employees() {
    const bool isTaught = isWaiting(Defines::GUIDE_WaiterSpeed) || isWaiting(Defines::GUIDE_Train);
    // The warning is held back while the guide waits for recruiting, but a guide step about staff
    // or an ended training still shows the bubble.
    const bool isWarning = isUnlocked(Defines::UNLOCK_EMP_MANAGE) && GameFacade::mDiner->isEmployeeWarning() &&
                           !isWaiting(Defines::GUIDE_Recruit);
    castOrRemove(*_ygBtn, isTaught || isWarning || hasEnded(CdModel::CD_TRAIN_EMPLOYEE));
}

void UIBottomBar::checkBubblesForCk() {
    const bool wantsStock = (isUnlocked(Defines::UNLOCK_LIANGHANG) && GameFacade::mShiCai->isShiCaiWarning()) ||
                            isWaiting(Defines::GUIDE_BuyShiCai);
    // One value serves two buttons. With enough stock and the cooldown ended, the shop gets a
    // bubble and the warehouse does not.
    castOrRemove(*_lsckBtn, wantsStock);
    _xiaozhenMenu->showIngredientShopBubble(wantsStock || hasEnded(CdModel::CD_QUALITY_SHICAI));
}

void UIBottomBar::checkBubbles4Theater() {
    // Waits for the whole guide to finish, and is off while the cinema's cooldown runs.
    _xiaozhenMenu->showCinemaBubble(GameFacade::mNewbeGuide->isAllGuideFinished() &&
                                    !GameFacade::mCd->isInCd(CdModel::CD_THEATER));
}

void UIBottomBar::onStarCollected() {
    // Stars collected during turbo, or before it is unlocked, do not count towards a charge.
    if (GameFacade::mDiner->isTurbo() || !isUnlocked(Defines::UNLOCK_TURBO))
        return;
    const int target = GameFacade::mConfig->GetCoef("turbo").param1;
    // The star just collected is included: with a target of 10 and 9 counted so far, this one
    // enables the button. Further stars keep it enabled, since the count is reset only in
    // startTurbo.
    const bool isCharged = ++collectedStar >= target;
    _turboBtn->setEnabled(isCharged);
    _turboBtn->setTitle(isCharged ? localized("turboBtn")
                                  : localizedFormat("turboProgressP0P1", collectedStar, target));
    _turboBtn->setVisible(true);
}

void UIBottomBar::startTurbo() {
    GameFacade::vDiner->setTurboMode(true);
    // Counting starts over from 0. As stars are ignored during turbo, the button stays hidden
    // until the first one after it ends.
    collectedStar = 0;
    _turboBtn->setVisible(false);
}

} // namespace lk
