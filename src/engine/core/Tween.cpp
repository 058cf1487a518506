/*
 * Plays lists of timed steps on a spatial target or through callbacks. The builder methods append
 * steps and return the tween for chaining; Tweens::advance() later drives the tweens that are not
 * paused, with startOf() fixing where a step begins and show() applying its progress. Finishing
 * and killing both just clear _owner, and the erase at the end of Tweens::advance() frees the
 * tween.
 */
#include "engine/core/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace lk {

Tween& Tween::moveTo(Vec2 position, float seconds, Ease ease) {
    return add({Kind::Move, seconds, ease, position});
}

Tween& Tween::moveXTo(float x, float seconds, Ease ease) {
    return add({Kind::MoveX, seconds, ease, {x, 0}});
}

Tween& Tween::moveYTo(float y, float seconds, Ease ease) {
    return add({Kind::MoveY, seconds, ease, {0, y}});
}

Tween& Tween::scaleTo(Vec2 scale, float seconds, Ease ease) {
    return add({Kind::Scale, seconds, ease, scale});
}

Tween& Tween::scaleTo(float scale, float seconds, Ease ease) {
    return scaleTo({scale, scale}, seconds, ease);
}

Tween& Tween::rotateTo(float degrees, float seconds, Ease ease) {
    return add({Kind::Rotate, seconds, ease, {degrees, 0}});
}

Tween& Tween::fadeTo(float alpha, float seconds, Ease ease) {
    return add({Kind::Fade, seconds, ease, {alpha, 0}});
}

Tween& Tween::jumpTo(Vec2 position, float height, float seconds) {
    return add({.kind = Kind::Jump, .seconds = seconds, .to = position, .amount = height});
}

// amount becomes the number of half swings: a vibrato of 10 over 0.5 s gives 5. The offset is
// relative to where the step begins, and the swing dies away to end there.
Tween& Tween::punch(Vec2 offset, float seconds, int vibrato) {
    return add(
        {.kind = Kind::Punch, .seconds = seconds, .to = offset, .amount = static_cast<float>(vibrato) * seconds});
}

// Unlike the steps that move a target, this one brings its own start, which startOf() hands back
// unchanged.
Tween& Tween::value(float from, float to, float seconds, std::function<void(float)> apply, Ease ease) {
    return add({Kind::Value, seconds, ease, {to, 0}, {from, 0}, 0, std::move(apply)});
}

Tween& Tween::wait(float seconds) {
    return add({Kind::Wait, seconds});
}

// Wrapped to ignore the number, so that show() can run it through the same apply as a value step.
Tween& Tween::then(std::function<void()> callback) {
    return add({.kind = Kind::Call, .apply = [callback = std::move(callback)](float) { callback(); }});
}

Tween& Tween::loop() {
    _isLooping = true;
    return *this;
}

Tween& Tween::id(int id) {
    _id = id;
    return *this;
}

Tween& Tween::add(Step step) {
    // A tween started for an owner alone has no target, so only steps that never touch one are
    // accepted.
    if (!_target && step.kind != Kind::Value && step.kind != Kind::Wait && step.kind != Kind::Call)
        throw std::logic_error("only a node or a widget can be moved by a tween");
    _steps.push_back(std::move(step));
    return *this;
}

void Tween::advance(float deltaSeconds) {
    // Sixty frames of 1/60 s must finish a step of 1 s, whichever way the sum was rounded.
    constexpr float kSlack = 1e-4F;

    _elapsed += deltaSeconds;
    // One long frame can finish several steps: with steps of 0.1 s and 0.2 s, a frame of 0.15 s
    // ends the first and puts 0.05 s into the second. The owner is tested each time because a
    // callback may have killed the tween.
    while (_owner && _current < _steps.size()) {
        Step& step = _steps[_current];
        // The start is read when the step begins, not when it was added, so it continues from
        // wherever the target is by then.
        if (!std::exchange(_hasStepBegun, true))
            step.from = startOf(step);
        if (_elapsed + kSlack < step.seconds) {
            show(step, eased(step.ease, _elapsed / step.seconds));
            return;
        }
        // The slack can end a step slightly early, which would otherwise leave a negative
        // remainder.
        _elapsed = std::max(0.0F, _elapsed - step.seconds);
        _hasStepBegun = false;
        ++_current;
        show(step, 1);
    }
    // A looping tween starts over on the next advance, keeping the time left over. Going round at
    // most once per call means that a loop of zero-length steps cannot hang the frame.
    _current = 0;
    if (!_isLooping)
        _owner = nullptr;
}

Vec2 Tween::startOf(const Step& step) const {
    switch (step.kind) {
    case Kind::Scale: return _target->scale();
    case Kind::Rotate: return {_target->rotation(), 0};
    case Kind::Fade: return {_target->alpha(), 0};
    case Kind::Value:
    case Kind::Wait:
    case Kind::Call: return step.from;
    default: return _target->position();
    }
}

void Tween::show(const Step& step, float t) {
    // The end value is taken as it is, so rounding cannot leave the target just short of it.
    const Vec2 now = t == 1 ? step.to : step.from + (step.to - step.from) * t;
    switch (step.kind) {
    case Kind::Move: _target->setPosition(now); break;
    case Kind::MoveX: _target->setX(now.x); break;
    case Kind::MoveY: _target->setY(now.y); break;
    case Kind::Scale: _target->setScale(now); break;
    case Kind::Rotate: _target->setRotation(now.x); break;
    case Kind::Fade: _target->setAlpha(now.x); break;
    // The arc 4t(1 - t) is 0 at both ends and 1 halfway, so the jump peaks at exactly its height
    // above the straight path.
    case Kind::Jump: _target->setPosition(now + Vec2{0, step.amount * 4 * t * (1 - t)}); break;
    case Kind::Punch: _target->setPosition(step.from + step.to * (std::sin(t * step.amount * kPi) * (1 - t))); break;
    case Kind::Value:
    // An ordinary error in a callback is logged and the tween carries on.
    case Kind::Call: guarded([&] { step.apply(now.x); }); break;
    case Kind::Wait: break;
    }
}

// Tweens are allocated singly, so the returned reference survives growth of the list, but not the
// tween's own end.
Tween& Tweens::start(const Object* owner, Spatial* target) {
    return *_running.emplace_back(std::make_unique<Tween>(owner, target));
}

// An id of 0 matches nothing, and several tweens may share any other id. The tween is only marked,
// since this may be called from one of its own callbacks.
void Tweens::kill(int id) {
    for (const auto& running : _running)
        if (id != 0 && running->_id == id)
            running->_owner = nullptr;
}

void Tweens::killAll(const Object* owner) {
    for (const auto& running : _running)
        if (running->_owner == owner)
            running->_owner = nullptr;
}

void Tweens::setPaused(int id, bool isPaused) {
    for (const auto& running : _running)
        if (id != 0 && running->_id == id)
            running->_isPaused = isPaused;
}

void Tweens::advance(float deltaSeconds) {
    // Callbacks may start tweens and so grow the list: it is walked by position, and newcomers
    // wait for the next call.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i)
        if (!_running[i]->_isPaused)
            _running[i]->advance(deltaSeconds);
    std::erase_if(_running, [](const auto& running) { return !running->_owner; });
}

Tween& tween(Spatial* target) {
    // The target is also the owner, so the tween ends when the target is destroyed.
    return engine().tweens().start(target, target);
}

Tween& tween(const Object* owner) {
    return engine().tweens().start(owner, nullptr);
}

void killTween(int id) {
    engine().tweens().kill(id);
}

void killTweens(const Object* owner) {
    engine().tweens().killAll(owner);
}

void pauseTween(int id, bool isPaused) {
    engine().tweens().setPaused(id, isPaused);
}

} // namespace lk
