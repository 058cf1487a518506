/*
 * Turns pointer input into panning and zooming, in two passes a frame. readInput moves the camera
 * at once when panning, but for zooming only sets desiredDistance; settle then eases the zoom
 * towards it and pulls the camera back onto the map. A press that ends without a drag or a pinch
 * goes out as a click on the floor.
 */
#include "scene/camera/CamController.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Tween.h"
#include "engine/gui/Root.h"
#include "engine/world/World.h"
#include "foundation/GameFacade.h"
#include "foundation/math/TXMath.h"
#include "foundation/services/SfxService.h"
#include "foundation/time/IdService.h"
#include "model/MapModel.h"
#include "scene/DinerSceneView.h"
#include "scene/SceneUi.h"
#include "scene/VWWorldObj.h"

namespace lk {
namespace {

constexpr Color kLawn = Color::rgb(0x7DA916);
constexpr float zoomSpeed = 0.05F;
constexpr float zoomSpeedMouseWheel = 1;
constexpr float DistanceSmooth = 0.025F;
constexpr float kFocusSeconds = 0.8F;
constexpr float kDiveSeconds = 2;

/// The pointer is the camera's: no widget is under it, and it is carrying no furniture.
bool mayAct() {
    return !VWWorldObj::isDragging() && !engine().ui().isPointerOverWidget();
}

/// Unlike std::clamp, this allows `low` above `high`, as for a map narrower than the view.
float keepWithin(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}

} // namespace

CamController::CamController() : _camera(engine().world().camera()) {
    // This already reports the zoom to the scene's interface, so GameFacade::vDiner must be set
    // before the controller is made.
    setEnabled(true);
    engine().onUpdate.addListener(this, &CamController::readInput);
    engine().onLateUpdate.addListener(this, &CamController::settle);
}

void CamController::setEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // A focus still running would go on moving a camera that is no longer this class's.
    killTween(_focusTweenId);
    singleTouchStarted = false;
    if (!isEnabled)
        return;
    _camera.backgroundColor = kLawn;
    setDistance(_distance);
}

// Looking at things

void CamController::focusAtPx(Vec2 worldPoint, bool isAnimated) {
    // A jump without animation, too, ends the focus that is running.
    killTween(std::exchange(_focusTweenId, IdService::GetNextTweenId()));
    if (isAnimated)
        engine().tweens().start(this, &_camera).id(_focusTweenId).moveTo(validatePos(worldPoint), kFocusSeconds);
    else
        _camera.setPosition(validatePos(worldPoint));
}

void CamController::focusAtTile(Vec2i tile, bool isAnimated) {
    focusAtPx(TXMath::tilePosToWorldPoint(tile), isAnimated);
}

void CamController::focusAtCenter(bool isAnimated) {
    focusAtTile({GameFacade::mMap->centerTileX(), GameFacade::mMap->centerTileY()}, isAnimated);
}

void CamController::dive() {
    rise();
    tween(this).value(DistanceMax, startingDistance, kDiveSeconds, [this](float value) { desiredDistance = value; });
}

// The player's fingers

bool CamController::singlePressAndMoved() const {
    return _singlePressAndMovedDistance > PointerRouter::kDragThreshold;
}

void CamController::readInput() {
    if (!_isEnabled)
        return;
    const Input& input = engine().input();
    const auto& pointers = input.pointers();
    const auto first = std::ranges::find_if(pointers, &Pointer::isHeld);
    const bool IsMobileMultiTouch = input.heldCount() > 1;
    if (IsMobileMultiTouch) {
        pinch(*first, *std::ranges::find_if(first + 1, pointers.end(), &Pointer::isHeld));
        return;
    }

    // Makes the next pinch start afresh, with a frame that only measures.
    _numFingers = 0;
    if (first == pointers.end())
        release(input.primary());
    else if (first->wasPressed)
        press(*first);
    else if (!multiTouchStartedDuringSingle) // the finger that a pinch leaves behind does not pan
        pan(*first);

    if (input.wheel() != 0 && mayAct())
        zoomBy(input.wheel() * zoomSpeedMouseWheel);
}

void CamController::pinch(const Pointer& first, const Pointer& second) {
    const int numFingers = engine().input().heldCount();
    const float spread = length(first.position - second.position);
    // Zooming needs two fingers in the frame before as well, or the spread left from an earlier
    // pinch would make the view jump. A spread that grows from 200 to 240 pixels brings the camera
    // 40 * 0.05 = 2 units closer, from 6 to 4.
    if (numFingers == 2 && _numFingers == 2 && spread != lastTwoTouchDistance && mayAct())
        zoomBy((spread - lastTwoTouchDistance) * zoomSpeed);
    _numFingers = numFingers;
    lastTwoTouchDistance = spread;
    _singlePressAndMovedDistance = 0;
    multiTouchStartedDuringSingle = true;
}

void CamController::press(const Pointer& pointer) {
    _mousePos = pointer.position;
    singleTouchStarted = mayAct();
    _singlePressAndMovedDistance = 0;
    SfxService::playSfx(SfxService::SFX_TOUCH);
}

void CamController::pan(const Pointer& pointer) {
    const Vec2 delta = pointer.position - std::exchange(_mousePos, pointer.position);
    // This adds up the path, so a finger that returns to where it began has still moved.
    _singlePressAndMovedDistance += length(delta);
    if (!singleTouchStarted || !mayAct())
        return;
    // The screen's height shows 2 * _distance units: at distance 6 and 1200 pixels, one pixel is
    // 0.01 units.
    const float unitsPerPixel = 2 * _distance / engine().screen().size.y;
    _camera.setPosition(_camera.position() + Vec2{-delta.x, delta.y} * unitsPerPixel);
}

void CamController::release(const Pointer& pointer) {
    // This runs in every enabled frame without a held pointer, but a click can come only from the
    // one in which the finger lifts.
    if (pointer.wasReleased) {
        _singlePressAndMovedDistance += length(pointer.position - _mousePos);
        if (singleTouchStarted && !isPressAGesture() && mayAct())
            GameFacade::nFloorTouchSingleClicked.dispatch();
    }
    singleTouchStarted = false;
    _singlePressAndMovedDistance = 0;
    multiTouchStartedDuringSingle = false;
}

void CamController::zoomBy(float closer) {
    // The step starts from the present zoom, not the wanted one, so quick steps do not pile up in
    // full.
    desiredDistance = std::clamp(_distance - closer, DistanceMin, DistanceMax);
}

// The end of the frame

void CamController::settle() {
    if (!_isEnabled)
        return;
    setDistance(smoothDamp(_distance, desiredDistance, velocityDistance, DistanceSmooth, engine().deltaTime()));
    // After the zoom, because the bounds depend on it.
    _camera.setPosition(validatePos(_camera.position()));
}

void CamController::setDistance(float distance) {
    _distance = distance;
    _camera.orthographicSize = distance;
    GameFacade::vDiner->ui().setSyncUIScale(startingDistance / distance);
}

Vec2 CamController::halfView() const {
    return {_distance * engine().screen().aspect(), _distance};
}

Vec2 CamController::validatePos(Vec2 position) const {
    const Rect content = GameFacade::mMap->contentRect();
    // The camera's centre keeps half a view from each edge: on a map from 0 to 30 with a half
    // width of 8, x stays between 8 and 22.
    const Vec2 low = content.min() + halfView();
    const Vec2 high = content.max() - halfView();
    return {keepWithin(position.x, low.x, high.x), keepWithin(position.y, low.y, high.y)};
}

} // namespace lk
