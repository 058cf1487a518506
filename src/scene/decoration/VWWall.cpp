/*
 * Shows one length of wall and turns a tap on it into a request for another skin.
 */
#include "scene/decoration/VWWall.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/loaders/SpriteResModel.h"
#include "scene/DinerSceneView.h"
#include "scene/camera/CamController.h"

namespace lk {
namespace {
constexpr float kWallHeight = 1.7F;
}

VWWall& VWWall::create(Vec2i tile, TXDirection direction, int csvId) {
    return defaultWorldObjContainer->add<VWWall>(tile, direction, csvId);
}

VWWall::VWWall(Vec2i tile, TXDirection direction, int csvId) : itemSpr(addSprite()) {
    setTilePos(tile);
    changeCsv(csvId);
    setDirection(direction);
    setInteractive(true);
}

void VWWall::changeCsv(int csvId) {
    _csvId = csvId;
    itemSpr.sprite = GameFacade::mSpriteRes->getWallFrame(sheets().staticitemDic[csvId].resId);
}

void VWWall::setDirection(TXDirection direction) {
    _direction = direction;
    // One picture serves both slants of wall: TR and BL flip it.
    itemSpr.isMirrored = direction == TXDirection::TR || direction == TXDirection::BL;
    // The outline must lean the same way as the picture, so the foot of the wall runs one tile
    // step up to the left when mirrored and to the right otherwise.
    const Vec2 end{itemSpr.isMirrored ? -Defines::TX_TILEMAP_X_STEP : Defines::TX_TILEMAP_X_STEP,
                   Defines::TX_TILEMAP_Y_STEP};
    const Vec2 up{0, kWallHeight};
    collider.corners = {{0, 0}, end, end + up, up};
}

void VWWall::onPointerClick(const PointerEvent&) {
    // A press that has become a camera gesture is not a tap.
    if (!GameFacade::vDiner->isInGongJiangPuMode() || GameFacade::vDiner->camController().isPressAGesture())
        return;
    clickResponse();
    // The wall keeps its skin here; it changes only when changeCsv is called.
    GameFacade::nReqWallChange.dispatch(*this);
}

} // namespace lk
