/*
 * Connects the buttons of the decoration bar to the scene's DecorationMode and keeps the bar's
 * page in step with it. Most clicks run one operation and then turn to the page that fits the
 * result. The other way round, the scene reports a selected piece of furniture through
 * nStaticItemSelected, and the bar turns to the page for it.
 */
#include "ui/decoration/UIBottomZx.h"

#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "model/StaticItemVO.h"
#include "scene/DinerSceneView.h"
#include "scene/decoration/DecorationMode.h"
#include "scene/furniture/VWStaticItem.h"
#include "ui/UIViewController.h"
#include "ui/decoration/UIZxShopPanel.h"
#include "ui/hud/UIMain.h"

namespace lk {
namespace {

void leaveDecoration() {
    // The HUD leaves its decorating state before the message goes out, so listeners run with the
    // HUD already switched back.
    GameFacade::vUI->uiMain().setDecorating(false);
    GameFacade::nLeaveGongjiangpu.dispatch();
}

} // namespace

void UIBottomZx::init() {
    const auto offer = [this](gui::Button& button, std::string_view titleKey, std::function<void()> action) {
        button.setTitle(localized(titleKey));
        button.onClick(this, std::move(action));
    };
    // Builds a click handler from an operation and a page. vDiner is read at the click, not while
    // init() runs. The page is set after the operation, so it has the last word even if the
    // operation itself changed the page.
    const auto thenShow = [this](void (DecorationMode::*operation)(), const char* page) {
        return [this, operation, page] {
            (GameFacade::vDiner->decoration().*operation)();
            _state->setSelectedPage(page);
        };
    };

    offer(*_buyBtn, "menuGjpStaticItems", [] { UIZxShopPanel::create().refreshList(); });
    offer(*_exitBtn, "完成", leaveDecoration);
    offer(*_floorBtn, "menuGjpFloor", thenShow(&DecorationMode::onGotoGongJiangPuFloor, "floor"));
    offer(*_exitFloorBtn, "完成", thenShow(&DecorationMode::onGotoGongJiangPu, "main"));
    offer(*_rotateBtn, "btnRotate", [] { GameFacade::vDiner->decoration().rotateSelectedItem(); });
    offer(*_sellBtn, "btnSell", thenShow(&DecorationMode::sellSelectedItem, "main"));
    offer(*_exitStaticitem, "完成", [this] {
        _state->setSelectedPage("main");
        GameFacade::vDiner->decoration().deselectStaticItems();
    });
    offer(*_cancelBuyBtn, "取消", thenShow(&DecorationMode::deselectStaticItems, "main"));
    offer(*_confirmBuyBtn, "确认", thenShow(&DecorationMode::confirmBuyStaticItem, "main"));

    _upgradePanel->init();
    GameFacade::nStaticItemSelected.addListener(this, &UIBottomZx::onStaticItemSelected);
}

void UIBottomZx::onStaticItemSelected(const VWStaticItem& item) {
    // An id of 0 marks a piece that is placed but not yet bought. It gets the page to confirm or
    // cancel the purchase, and any other id gets the page for owned furniture.
    const bool isPaidFor = item.vo()->id != 0;
    _state->setSelectedPage(isPaidFor ? "staticitem" : "staticitemBuyNew");
}

} // namespace lk
