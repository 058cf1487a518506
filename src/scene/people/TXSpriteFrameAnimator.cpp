/*
 * Advances a sprite through a borrowed list of frames by elapsed time, with show() as the one
 * place that sets both the index and the picture.
 */
#include "scene/people/TXSpriteFrameAnimator.h"

#include "engine/core/Engine.h"
#include "scene/Pace.h"

namespace lk {

TXSpriteFrameAnimator::TXSpriteFrameAnimator() : tickedTime(engine().time()) {
    enableUpdate();
}

void TXSpriteFrameAnimator::setFrames(std::span<const Sprite* const> frames) {
    _frames = frames;
    show(_frameIndex);
}

void TXSpriteFrameAnimator::setEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (!isEnabled)
        return;
    tickedTime = engine().time();
    show(0);
}

void TXSpriteFrameAnimator::update() {
    if (!_isEnabled || !hasElapsed(tickedTime, 1 / frameRate))
        return;
    tickedTime = engine().time();
    show(_frameIndex + 1);
}

// An index past the end wraps to 0: with 4 frames, 3 + 1 shows frame 0. With no frames the sprite
// keeps its picture.
void TXSpriteFrameAnimator::show(std::size_t frameIndex) {
    _frameIndex = frameIndex < _frames.size() ? frameIndex : 0;
    if (!_frames.empty())
        sprite = _frames[_frameIndex];
}

} // namespace lk
