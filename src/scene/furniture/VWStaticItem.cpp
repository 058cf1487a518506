/*
 * Shows one row of furniture and turns pointer events into either editing or work. setEditMode
 * chooses the outline and whether the piece takes taps at all. In edit mode a tap selects the
 * piece through the decoration mode, and dragging a selected piece passes new tiles to it;
 * otherwise a tap leads to the player's work. The highlight doubles as the sign of being selected,
 * so it governs both dragging and drawing order.
 */
#include "scene/furniture/VWStaticItem.h"

#include "engine/core/Tween.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/loaders/SpriteResModel.h"
#include "foundation/math/TXMath.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "scene/DinerSceneView.h"
#include "scene/camera/CamController.h"
#include "scene/decoration/DecorationMode.h"
#include "scene/decoration/VWStaticItemHighLight.h"
#include "scene/people/VWPeople.h"

namespace lk {
namespace {

constexpr float kLiftSeconds = 0.15F;

/// Wider than the tile and as tall as the dish on top, for a thumb in a hurry.
std::vector<Vec2> workplaceOutline() {
    // The box runs from -0.65 to 0.65 across and from -0.05 to 1.35 upwards.
    return Collider::around({-0.65F, -0.05F, 1.3F, 1.4F}).corners;
}

/// The piece's tile raised to the top of its picture, so that a piece hides little of the one behind.
std::vector<Vec2> blockOutline(const Sprite* picture) {
    constexpr float kSide = Defines::TX_TILEMAP_X_STEP;
    constexpr float kRise = Defines::TX_TILEMAP_Y_STEP;
    constexpr float kLowestTop = 0.8F;
    // A picture 0.5 high, or none at all, still gets a block 0.8 high, so that flat pieces can be
    // hit.
    const float top = std::max(kLowestTop, picture ? picture->worldBounds().yMax() : 0);
    return {{0, 0}, {kSide, kRise}, {kSide, top - kRise}, {0, top}, {-kSide, top - kRise}, {-kSide, kRise}};
}

} // namespace

VWStaticItem& VWStaticItem::create(std::shared_ptr<StaticItemVO> vo) {
    return defaultWorldObjContainer->add<VWStaticItem>(std::move(vo));
}

// The type is read through _vo, because the parameter has been moved from by then; _vo must stay
// declared before _type.
VWStaticItem::VWStaticItem(std::shared_ptr<StaticItemVO> vo)
    : _vo(std::move(vo)), _type(_vo->type()), itemSpr(addSprite()) {
    setTilePos(_vo->tile());
    setDirection(_vo->direction);
    setEditMode(false);
}

bool VWStaticItem::isWorkplace() const {
    return _type == Defines::STATICITEM_TYPE_COOKER || _type == Defines::STATICITEM_TYPE_CHECKOUT;
}

void VWStaticItem::setDirection(TXDirection direction) {
    _direction = direction;
    _vo->direction = direction;
    decorateView();
    if (_highlight)
        _highlight->setDirection(direction);
}

void VWStaticItem::decorateView() {
    const int resId = sheets().staticitemDic[_vo->csvId].resId;
    itemSpr.sprite = isWorkplace() ? GameFacade::mSpriteRes->getStaticItemFrame(resId, _direction)
                                   : GameFacade::mSpriteRes->getStaticItemFrame(resId);
    itemSpr.isMirrored = _direction == TXDirection::TL || _direction == TXDirection::BR;
}

void VWStaticItem::hereICome(VWPeople& people) {
    _sitPeople = &people;
}

void VWStaticItem::validateOrder() {
    // The selected piece is in front of any that it is dragged over.
    setOrder(_highlight ? depth() + 1 : depth());
    // Must follow setOrder, as the highlight is sorted around the order that the sprite has just
    // been given.
    if (_highlight)
        _highlight->sortAround(itemSpr.sortingOrder);
}

// Decoration mode

void VWStaticItem::setEditMode(bool isEditMode) {
    _isEditMode = isEditMode;
    collider.corners = isEditMode ? blockOutline(itemSpr.sprite) : workplaceOutline();
    // Chairs and desks get the workplace outline too, but take no taps with it.
    setInteractive(isEditMode || isWorkplace());
}

void VWStaticItem::setHightLightOn(bool isOn) {
    // Without this, switching on twice would add a second highlight.
    if (isOn == isHighLightOn())
        return;
    if (isOn) {
        _highlight = &add<VWStaticItemHighLight>(_direction);
        tween(&itemSpr).moveYTo(Defines::HIGHLIGHT_OFFSET_Y, kLiftSeconds);
    } else {
        _highlight->destroy();
        // A lift still under way would raise the picture again after the reset, so it is stopped
        // first.
        killTweens(&itemSpr);
        itemSpr.setY(0);
    }
    // Relies on _highlight reading as null once its node is destroyed, which puts the piece back
    // at its plain depth.
    validateOrder();
}

void VWStaticItem::setHighLightColor(bool isGreen) {
    if (_highlight)
        _highlight->setColor(isGreen);
}

// The pointer

void VWStaticItem::onPointerClick(const PointerEvent&) {
    if (GameFacade::vDiner->camController().isPressAGesture())
        return;
    // Editing comes before work. Outside it, taps are ignored while the guide waits for
    // GUIDE_Recruit.
    if (_isEditMode) {
        clickResponse();
        GameFacade::vDiner->decoration().selectStaticItem(*this);
    } else if (!GameFacade::mNewbeGuide->isWaitingAction(Defines::GUIDE_Recruit)) {
        clickResponse();
        onPlayerClickMe();
    }
}

void VWStaticItem::onBeginDrag(const PointerEvent&) {
    // A piece has to be selected before a drag can pick it up.
    if (_isEditMode && isHighLightOn())
        dragged = this;
}

void VWStaticItem::onDrag(const PointerEvent& event) {
    const Vec2i tile = TXMath::worldPointToTilePos(event.worldPosition);
    // Drag events within the tile where the view stands are dropped, so a layout is tried once per
    // tile crossed. The highlight is tested again because the selection may end during the drag.
    if (dragged == this && isHighLightOn() && tile != _tilePos)
        GameFacade::vDiner->decoration().zxMoveItem(tile);
}

void VWStaticItem::onEndDrag(const PointerEvent&) {
    if (dragged == this)
        dragged = nullptr;
}

} // namespace lk
