#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Spatial.h"

#include <functional>
#include <memory>
#include <vector>

namespace lk {

/// A sequence of steps on frame time, written as a chain:
///
///     tween(this).wait(0.1F).scaleTo(1.2F, 0.3F, Ease::BackOut).then([this] { destroy(); });
///
/// Each step starts from the value it finds when its turn comes. Things that happen at once are
/// separate tweens. A tween ends with its owner. Keep its id, never the reference.
class Tween {
public:
    Tween(const Object* owner, Spatial* target) : _owner(owner), _target(target) {}

    Tween& moveTo(Vec2 position, float seconds, Ease ease = kDefaultEase);
    Tween& moveXTo(float x, float seconds, Ease ease = kDefaultEase);
    Tween& moveYTo(float y, float seconds, Ease ease = kDefaultEase);
    Tween& scaleTo(Vec2 scale, float seconds, Ease ease = kDefaultEase);
    Tween& scaleTo(float scale, float seconds, Ease ease = kDefaultEase);
    Tween& rotateTo(float degrees, float seconds, Ease ease = kDefaultEase);
    Tween& fadeTo(float alpha, float seconds, Ease ease = kDefaultEase);
    /// One arc to `position`, `height` along +y above the straight line at its middle.
    Tween& jumpTo(Vec2 position, float height, float seconds);
    /// Swings the position by `offset` and back, dying away; `vibrato` is half-swings a second.
    Tween& punch(Vec2 offset, float seconds, int vibrato);
    /// Hands `apply` each value on the way.
    Tween& value(float from, float to, float seconds, std::function<void(float)> apply, Ease ease = kDefaultEase);
    Tween& wait(float seconds);
    Tween& then(std::function<void()> callback);

    /// Starts over at the end, for ever.
    Tween& loop();
    /// Names the tween for killTween and pauseTween; 0 names none.
    Tween& id(int id);

private:
    friend class Tweens;

    enum class Kind { Move, MoveX, MoveY, Scale, Rotate, Fade, Jump, Punch, Value, Wait, Call };

    struct Step {
        Kind kind = Kind::Wait;
        float seconds = 0;
        Ease ease = Ease::Linear;
        Vec2 to{0, 0};
        Vec2 from{0, 0};
        float amount = 0; ///< a jump's height, a punch's half-swings
        std::function<void(float)> apply;
    };

    Tween& add(Step step);
    void advance(float deltaSeconds);
    Vec2 startOf(const Step& step) const;
    void show(const Step& step, float t);

    Ref<const Object> _owner; ///< null once the tween is over
    Spatial* _target;
    std::vector<Step> _steps;
    std::size_t _current = 0;
    float _elapsed = 0;
    int _id = 0;
    bool _hasStepBegun = false;
    bool _isLooping = false;
    bool _isPaused = false;
};

/// The engine's running tweens. Game code uses the free functions below.
class Tweens {
public:
    Tween& start(const Object* owner, Spatial* target);
    void kill(int id);
    void killAll(const Object* owner);
    void setPaused(int id, bool isPaused);
    /// A tween started during this call first moves in the next.
    void advance(float deltaSeconds);

private:
    std::vector<std::unique_ptr<Tween>> _running;
};

/// A tween of a node or widget, which is also its owner.
Tween& tween(Spatial* target);
/// A tween of values, waits and calls only.
Tween& tween(const Object* owner);
/// A killed tween stops where it is and makes no further call.
void killTween(int id);
void killTweens(const Object* owner);
void pauseTween(int id, bool isPaused);

} // namespace lk
