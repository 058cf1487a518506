#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace lk {

class Camera;
struct Pointer;

/// Steers the camera over the town: one finger pans, two fingers or the wheel zoom, and the view stays
/// on the map. A "distance" is the zoom: half the visible height, in world units.
class CamController : public Object {
public:
    static constexpr float DistanceMin = 4;
    static constexpr float DistanceMax = 9;
    static constexpr float startingDistance = 6;

    CamController();

    /// While disabled it leaves the camera to a mini-game. Enabling takes back its zoom and background.
    void setEnabled(bool isEnabled);
    bool isEnabled() const { return _isEnabled; }

    void focusAtPx(Vec2 worldPoint, bool isAnimated);
    void focusAtTile(Vec2i tile, bool isAnimated);
    void focusAtCenter(bool isAnimated);

    float distance() const { return _distance; }
    /// Pulls back as far as it goes.
    void rise() { desiredDistance = DistanceMax; }
    /// Swoops in from there to the starting distance.
    void dive();

    bool singlePressAndMoved() const;
    /// The press that is ending was a pan or a pinch, and so no tap.
    bool isPressAGesture() const { return singlePressAndMoved() || multiTouchStartedDuringSingle; }

private:
    void readInput();
    void pinch(const Pointer& first, const Pointer& second);
    void press(const Pointer& pointer);
    void pan(const Pointer& pointer);
    void release(const Pointer& pointer);
    void zoomBy(float closer);

    void settle();
    void setDistance(float distance);
    Vec2 halfView() const;
    Vec2 validatePos(Vec2 position) const;

    Camera& _camera;
    bool _isEnabled = true;
    int _focusTweenId = 0;

    float _distance = 5;
    float desiredDistance = startingDistance;
    float velocityDistance = 0;

    int _numFingers = 0;
    Vec2 _mousePos{0, 0};
    float _singlePressAndMovedDistance = 0;
    float lastTwoTouchDistance = 0;
    /// The press began on the world, and so may pan.
    bool singleTouchStarted = false;
    bool multiTouchStartedDuringSingle = false;
};

} // namespace lk
