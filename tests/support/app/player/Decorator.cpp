/*
 * Acts out the workshop visits by tapping its buttons, so that furniture is bought the way a
 * player buys it. Each visit enters through Errands and ends in leave(), which closes the workshop
 * before the town menu. A purchase asks FloorPlan for a spot, buys the piece, carries it there,
 * turns it and confirms.
 */
#include "support/app/player/Decorator.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "model/StaticItemVO.h"
#include "scene/DinerSceneView.h"
#include "scene/decoration/DecorationMode.h"
#include "scene/furniture/VWStaticItem.h"
#include "support/app/player/FloorPlan.h"

namespace lk {
namespace {

constexpr int kDirections = 4;

bool standsAt(const StaticItemVO& piece, const FloorPlan::Spot& spot) {
    return piece.tile() == spot.tile && (spot.direction == TXDirection::undefined || piece.direction == spot.direction);
}

} // namespace

void Decorator::furnish(const std::vector<int>& pieceIds) {
    _errands.goTo("gjpBtn");
    for (const int id : pieceIds)
        buyAndPlace(id);
    leave();
}

void Decorator::buyAndPlace(int pieceId) {
    const TXCsvStaticitem& row = sheets().staticitemDic[pieceId];
    // Worked out before anything is bought; value() throws if the room has no spot left for this
    // type.
    const FloorPlan::Spot spot = FloorPlan::nextSpot(row.type).value();
    _hands.tap("bottomZx/buyBtn")
        .tap("tabBtn" + std::to_string(row.type - Defines::STATICITEM_TYPE_DESK))
        .tapBeside(row.name, "priceBtn", "list", "title");

    VWStaticItem* piece = GameFacade::vDiner->decoration().selectedStaticItem();
    if (!piece)
        throw Stuck("the workshop found no room for " + row.name);
    _hands.carry(*piece, spot.tile);
    // The test runs before each turn, so a piece that already faces the right way is not turned.
    // After four turns it has been tried every way round, and it gives up.
    for (int turns = 0; !standsAt(*piece->vo(), spot); ++turns) {
        if (turns == kDirections)
            throw Stuck(row.name + " may not stand where the plan has it");
        _hands.tap("rotateBtn");
    }
    _hands.tap("confirmBuyBtn");
}

void Decorator::startEnlarging() {
    _errands.goTo("gjpBtn");
    _hands.tap("upgradeBtn");
    leave();
}

void Decorator::finishEnlarging() {
    _errands.goTo("gjpBtn");
    _hands.tap("finishBtn");
    leave();
}

void Decorator::leave() {
    _hands.tap("exitBtn");
    _errands.goHome();
}

} // namespace lk
