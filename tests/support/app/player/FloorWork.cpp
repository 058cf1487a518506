/*
 * Chooses and makes single moves on the dining room floor, by reading the game's state and then
 * tapping through Hands. The functions return at once with true or false, so a caller can try them
 * in turn and call again after time has passed. Some also turn the camera, which alone does not
 * count as a move.
 */
#include "support/app/player/FloorWork.h"

#include "engine/gui/Widgets.h"
#include "foundation/GameFacade.h"
#include "model/DinerModel.h"
#include "model/MapModel.h"
#include "scene/DinerSceneView.h"
#include "scene/furniture/VWStaticItem.h"
#include "scene/people/VWBaiXing.h"
#include "scene/people/VWMissionNpc.h"

namespace lk {
namespace {

/// To read the square's tip while the camera comes to rest.
constexpr double kTipSeconds = 2;

// The first guest in list order for whom the given member test holds, or null. The pointer belongs
// to the scene's list.
VWBaiXing* guestWho(bool (VWBaiXing::*isDoing)() const) {
    for (const auto& person : GameFacade::vDiner->baixingList())
        if (((*person).*isDoing)())
            return person.get();
    return nullptr;
}

VWStaticItem& firstOf(const StaticItemList& pieces) {
    return GameFacade::vDiner->viewOf(*pieces.at(0));
}

} // namespace

bool FloorWork::followGuideSquare() {
    EngineDriver& game = _hands.game();
    if (!game.sees("GuideSquare"))
        return false;
    _hands.think(kTipSeconds);
    // Looked up again, because the square may have gone while the tip was being read. The move
    // counts either way.
    if (const gui::Widget* square = game.find("GuideSquare"))
        _hands.touch(square->globalBounds().center());
    return true;
}

// The order is the priority: stove, orders, seating, then the till. A stove that cannot be tapped
// lets the next job have its turn, but a guest found for an order or a seat ends the search even
// if the tap fails.
bool FloorWork::serveByHand() {
    if (workStove())
        return true;
    if (VWBaiXing* guest = guestWho(&VWBaiXing::isClientAndWaitOrder))
        return _hands.tryTap(*guest);
    if (VWBaiXing* guest = guestWho(&VWBaiXing::isClientAndWillEnter); guest && GameFacade::vDiner->getAvailableSeat())
        return _hands.tryTap(*guest);
    return guestWho(&VWBaiXing::isClientAndCheckout) && !GameFacade::mDiner->checkoutList().empty() &&
           _hands.tryTap(firstOf(GameFacade::mDiner->checkoutList()));
}

bool FloorWork::workStove() {
    if (GameFacade::mDiner->cookerList().empty())
        return false;
    VWStaticItem& stove = firstOf(GameFacade::mDiner->cookerList());
    // A stove with a finished dish needs a tap only when the dish is to be delivered; otherwise it
    // needs one only when some guest waits for food.
    const bool hasWork =
        stove.playerHoldCai() ? stove.needDeliver() : guestWho(&VWBaiXing::isClientAndWaitFood) != nullptr;
    return hasWork && _hands.tryTap(stove);
}

bool FloorWork::collectHeart() {
    const auto& overlay = dynamic_cast<gui::Component&>(*_hands.game().find("overlay"));
    // Runs from the last child to the first; the test lowers i before the body uses it.
    for (int i = overlay.childCount(); i-- > 0;) {
        gui::Widget& item = overlay.childAt(i);
        if (item.name() == "DropItem" && EngineDriver::obstacleTo(item).empty())
            return _hands.tryTap(item);
    }
    // Most hearts are left at the till, if there is one: every piece may be sold.
    if (!GameFacade::mDiner->checkoutList().empty())
        _hands.lookAt(firstOf(GameFacade::mDiner->checkoutList()).worldPosition());
    return false;
}

bool FloorWork::startRush() {
    return _hands.tryTap(*_hands.game().find("turboBtn"));
}

bool FloorWork::greetVisitor() {
    for (const auto& visitor : GameFacade::vDiner->npcList()) {
        // A visitor who is still outside the dining room is passed over.
        if (!_hands.game().sees("MissionBubble") || !GameFacade::mMap->dinerRect().contains(visitor->tilePos()))
            continue;
        _hands.lookAt(visitor->worldPosition() + Vec2{0, 1});
        // Searched for after the camera has moved, as the bubble may have vanished meanwhile. Only
        // the first visitor inside is tried.
        gui::Widget* bubble = _hands.game().find("MissionBubble");
        return bubble && _hands.tryTap(*bubble);
    }
    return false;
}

} // namespace lk
