#pragma once

namespace lk {

class Spatial;
class Tween;

/// The two squash-and-stretch animations of things in the world. A new one replaces the one running.
class Bounce {
public:
    explicit Bounce(Spatial& target, float baseScale = 1) : _target(target), _baseScale(baseScale) {}

    /// Answers a tap, with a sound.
    void clickResponse();
    /// Marks an arrival out of nowhere.
    void spawnEffect();

    /// The scale at rest.
    float baseScale() const { return _baseScale; }

private:
    Tween& restart();

    Spatial& _target;
    float _baseScale;
    int _scaleTweenId = 0;
};

} // namespace lk
