/*
 * Plays a laid-out set of tracks on a component and its parts. play() starts one linear tween over
 * the length of the longest track, and showAt() turns its time into a value per track, where the
 * track's own easing is applied. At the end finishRound() either starts over or reports back.
 */
#include "engine/gui/Transition.h"

#include "engine/core/Tween.h"
#include "engine/gui/Component.h"
#include "engine/gui/Layout.h"

namespace lk::gui {
namespace {

float valueAt(const layout::Track& track, float time) {
    // Finds the first key later than the time, so times outside the keys take the nearest end's
    // value. The key before it is at or before the time, which keeps the divisor below above 0.
    // Halfway between 10 and 20, linear easing gives 15.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &layout::Key::time);
    if (next == track.keys.begin())
        return next->value;
    const layout::Key& last = next[-1];
    if (next == track.keys.end())
        return last.value;
    return std::lerp(last.value, next->value, eased(track.ease, (time - last.time) / (next->time - last.time)));
}

} // namespace

Transition::Transition(Component& owner, const layout::Transition& layout)
    : _owner(owner), _layout(layout), _shifts(layout.tracks.size()), _isRepeating(layout.isRepeating) {}

const std::string& Transition::name() const {
    return _layout.name;
}

void Transition::play(std::function<void()> onFinished) {
    stop();
    _isPlaying = true;
    _onFinished = std::move(onFinished);
    float seconds = 0;
    // Takes each track's last key as its latest, so keys must be in order of time and no track may
    // be empty.
    for (const layout::Track& track : _layout.tracks)
        seconds = std::max(seconds, track.keys.back().time);

    // Puts the first values in place at once, without waiting for the tween's first step.
    showAt(0);
    tween(this)
        .value(
            0, seconds, seconds, [this](float time) { showAt(time); }, Ease::Linear)
        .then([this] { finishRound(); });
}

// Leaves the widgets as they stand and does not call onFinished.
void Transition::stop() {
    if (std::exchange(_isPlaying, false))
        killTweens(this);
}

void Transition::finishRound() {
    // A repeating transition starts over here and so never reaches the callback.
    if (_isRepeating)
        return play();
    _isPlaying = false;
    // Emptied before the call, so that the callback may itself play the transition again with a
    // new one.
    if (const auto onFinished = std::exchange(_onFinished, {}))
        onFinished();
}

void Transition::showAt(float time) {
    using layout::Property;
    for (std::size_t i = 0; i < _layout.tracks.size(); ++i) {
        const layout::Track& track = _layout.tracks[i];
        // A negative part stands for the owner itself; a part that is gone is skipped.
        Widget* target = track.part < 0 ? &_owner : _owner._parts[track.part].get();
        if (!target)
            continue;
        const float value = valueAt(track, time);
        switch (track.property) {
        // Positions are moved by the change since the last step, not set, so a widget moved by
        // other code keeps that move. Going from 10 to 15 adds 5. The shift outlives a round, so a
        // replay starting at 0 first takes the 15 back.
        case Property::X: target->setX(target->x() + value - std::exchange(_shifts[i], value)); break;
        case Property::Y: target->setY(target->y() + value - std::exchange(_shifts[i], value)); break;
        case Property::Scale: target->setScale(value); break;
        case Property::ScaleX: target->setScale({value, target->scale().y}); break;
        case Property::ScaleY: target->setScale({target->scale().x, value}); break;
        case Property::Rotation: target->setRotation(value); break;
        case Property::Alpha: target->setAlpha(value); break;
        }
    }
}

} // namespace lk::gui
