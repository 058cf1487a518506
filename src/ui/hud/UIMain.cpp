/*
 * Sets up the three bars, keeps a short text log and turns mission rewards into flying icons.
 * Rewards are only announced here, as notifications; the top bar listens for the coins, gems and
 * popularity. init must come before refresh, since the top bar creates its number rollers there.
 */
#include "ui/hud/UIMain.h"

#include "engine/core/Engine.h"
#include "engine/gui/Root.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "ui/TXFGUIHelper.h"

namespace lk {
namespace {

bool isStored(int itemId) {
    const int type = sheets().itemDic[itemId].type;
    return type == Defines::ITEM_TYPE_EQUIPMENT || type == Defines::ITEM_TYPE_SHICAI ||
           type == Defines::ITEM_TYPE_COMBINE_MATERIAL;
}

// The first three signals carry the raw pointer position, which the top bar converts itself, while
// stored goods go out with a converted one. Items of any other kind get no flight.
void flyReward(int itemId, int count) {
    const Vec2 pointer = engine().ui().pointerPosition();
    if (itemId == Defines::ITEMID_GEM)
        GameFacade::nUIGemFly.dispatch(pointer);
    else if (itemId == Defines::ITEMID_COIN)
        GameFacade::nUICoinFly.dispatch(pointer);
    else if (itemId == Defines::ITEMID_HAPPY)
        GameFacade::nUIRenqiFly.dispatch(pointer, count);
    else if (isStored(itemId))
        GameFacade::nUIFoodFly.dispatch(TXFGUIHelper::mousePosToFgui(), itemId);
}

} // namespace

void UIMain::init() {
    TXFGUIHelper::keepFullScreenSafeArea(*this);
    _bottom->init();
    _bottomZx->init();
    _top->init();
    GameFacade::nRtOut.addListener(this, &UIMain::onRtOut);
    GameFacade::nMissionPostFinish.addListener(this, &UIMain::onMissionPostFinish);
}

void UIMain::refresh() {
    showLog("");
    _top->refresh();
    _bottom->refresh();
    _bottomZx->refresh();
}

void UIMain::setDecorating(bool isDecorating) {
    _state->setSelectedPage(isDecorating ? "zx" : "main");
}

void UIMain::onRtOut(const std::string& line) {
    // Makes room before adding, so there are never more than three lines: a fourth drops the
    // first.
    if (_rtLogs.size() == rtLogsCapacity)
        _rtLogs.pop_front();
    _rtLogs.push_back(line);

    std::string text;
    for (const std::string& logged : _rtLogs)
        text += (text.empty() ? "" : "\n") + logged;
    showLog(text);
}

void UIMain::showLog(const std::string& text) {
    _rtOutTf->setText(text);
    _log->setVisible(!text.empty());
}

void UIMain::onMissionPostFinish(const TXCsvMission& row) {
    // Rewards lie as pairs of item and count: five entries give two pairs, and the odd last one is
    // ignored. Adding to i, rather than subtracting from the size, keeps an empty list from
    // wrapping round.
    for (std::size_t i = 0; i + 1 < row.rewardItem.size(); i += 2)
        flyReward(row.rewardItem[i], row.rewardItem[i + 1]);
}

} // namespace lk
