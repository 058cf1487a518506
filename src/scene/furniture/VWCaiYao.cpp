/*
 * Shows one dish from the pot on the stove to the food on the table. After finishCook it travels
 * in one of two ways: a waiter carries it, by startDeliverBy and then putOnTable, or
 * playerPutOnTable makes it fly. While _belongsTo is set, the dish takes its position from that
 * carrier on each late update, and its drawing order depends on the carrier's facing. Letting go
 * of the carrier is what frees the dish to move by a tween.
 */
#include "scene/furniture/VWCaiYao.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/loaders/SpriteResModel.h"
#include "foundation/math/TXMath.h"
#include "foundation/services/SfxService.h"
#include "model/CaiYaoVO.h"
#include "model/GameRuleModel.h"
#include "scene/DinerSceneView.h"
#include "scene/DrawOrder.h"
#include "scene/Messages.h"
#include "scene/Pace.h"
#include "scene/SceneSprite.h"
#include "scene/people/VWBaiXing.h"

namespace lk {
namespace {

constexpr float kThrowHeight = 1;

/// From a waiter's position to its hands.
Vec2 handOffset(TXDirection direction) {
    const bool isLeft = direction == TXDirection::TL || direction == TXDirection::BL;
    return {isLeft ? -Defines::DELIVER_CAI_OFFSET_X : Defines::DELIVER_CAI_OFFSET_X,
            SpriteResModel::isFaceTop(direction) ? Defines::DELIVER_CAI_OFFSET_Y : -Defines::DELIVER_CAI_OFFSET_Y};
}

} // namespace

VWCaiYao& VWCaiYao::create(const CookItemVO& order, const Cook& cook) {
    auto& dish = defaultWorldObjContainer->add<VWCaiYao>(order, cook);
    logLine(order.isHighQuality ? "p0开始烹饪p1优质" : "p0开始烹饪p1", cook.name, dish.csvCaiYao().name);
    return dish;
}

VWCaiYao::VWCaiYao(const CookItemVO& order, const Cook& cook)
    : _order(order), _csvCaiYao(sheets().caiyaoDic[order.caiyao->csvId]), _cookerChuYi(cook.chuyi),
      dishCai(addSprite()) {
    dishCai.sprite = GameFacade::mSpriteRes->getCaiYaoFrame(_csvCaiYao.cookingResId);
    dishCai.isMirrored = cook.direction == TXDirection::TL || cook.direction == TXDirection::BR;
    // The sparkle must be added before setTall, which lifts just the pictures that exist when it
    // is called.
    if (order.isHighQuality)
        addSparkle();
    setTall(Defines::COOKER_TALL);
    setTilePos(cook.stoveTile);
}

void VWCaiYao::addSparkle() {
    constexpr float kDimmest = 0.35F;
    constexpr float kTwinkleSeconds = 0.45F;

    SpriteNode& blingbling = addSprite();
    blingbling.sprite = sceneSprite("sparkle");
    // One twinkle takes 0.9 seconds: 0.45 down to 0.35 opacity and 0.45 back to full.
    tween(&blingbling)
        .fadeTo(kDimmest, kTwinkleSeconds, Ease::SineInOut)
        .fadeTo(1, kTwinkleSeconds, Ease::SineInOut)
        .loop();
}

// Moves the pictures and not the node, whose position stays that of the tile or the carrier's
// hands.
void VWCaiYao::setTall(float height) {
    for (SpriteNode* picture : getSpriteRenders())
        picture->setY(height);
}

float VWCaiYao::cookSeconds() const {
    return atCurrentPace(GameFacade::mRule->chushiCookTime(_cookerChuYi));
}

void VWCaiYao::finishCook() {
    _isFinished = true;
    dishCai.sprite = GameFacade::mSpriteRes->getCaiYaoFrame(_csvCaiYao.foodResId);
    SfxService::playSfx(SfxService::SFX_COOKED);
}

VWBaiXing* VWCaiYao::waitingClient() const {
    auto* client = _order.cookFor.get<VWBaiXing>();
    return client && client->isClientAndWaitFood() ? client : nullptr;
}

void VWCaiYao::validateOrder() {
    // In the hands of someone who walks away from the viewer, it is behind that person's back.
    const bool isHidden = _belongsTo && SpriteResModel::isFaceTop(_belongsTo->getDirection());
    // With a depth of 20 the dish is drawn at 21, or at 20 behind its carrier's back.
    setOrder(isHidden ? depth() : depth() + 1);
}

void VWCaiYao::startDeliverBy(VWWorldObj& waiter) {
    _belongsTo = &waiter;
    setTall(Defines::DELIVER_TALL);
    // Puts the dish in the waiter's hands at once, without waiting for the next late update.
    calcBelongsToPos();
    // After the tweens, or it would trail the waiter by a frame.
    engine().onLateUpdate.addListener(this, &VWCaiYao::calcBelongsToPos);
}

void VWCaiYao::calcBelongsToPos() {
    // The listener is not removed when the dish is let go, so this return is what keeps later
    // updates from disturbing the slide to the table.
    if (!_belongsTo)
        return;
    setPosition(_belongsTo->position() + handOffset(_belongsTo->getDirection()));
    validateOrder();
}

void VWCaiYao::putOnTable(const VWBaiXing& client, float seconds) {
    // A last update makes the slide start from where the hands are now. The carrier must be
    // dropped before the tween, or the next late update would pull the dish back.
    calcBelongsToPos();
    _belongsTo = nullptr;
    const Vec2 table = TXMath::tilePosToWorldPoint(client.getServPos());
    setTall(Defines::DESK_TALL);
    // The order comes from the table's height on the screen, since the dish itself is still at the
    // waiter's hands.
    setOrder(TXMath::calcSortOrder(table.y) + 1);
    tween(this).moveTo(table, seconds, Ease::BackOut);
}

void VWCaiYao::playerPutOnTable(const VWBaiXing& client, float seconds) {
    setTall(Defines::DESK_TALL);
    setOrder(DrawOrder::kAirborneDepth);
    tween(this).jumpTo(TXMath::tilePosToWorldPoint(client.getServPos()), kThrowHeight, seconds).then([this] {
        // In flight the dish has the airborne order; on landing it gets the order of its new place
        // before the scene is told that it was served.
        validateOrder();
        GameFacade::vDiner->playerDeliverFinish(*this);
    });
}

} // namespace lk
