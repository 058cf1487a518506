#pragma once

#include "engine/world/SpriteNode.h"

#include <span>

namespace lk {

/// A sprite that loops through a list of frames on frame time.
class TXSpriteFrameAnimator : public SpriteNode {
public:
    static constexpr float kDefaultFrameRate = 5;

    TXSpriteFrameAnimator();

    /// Shows the new frames at once, from the place in the loop that the old ones had reached.
    /// The list must last for as long as it is played.
    void setFrames(std::span<const Sprite* const> frames);
    /// Stops on the current frame, or plays from the first.
    void setEnabled(bool isEnabled);

    /// Frames a second.
    float frameRate = kDefaultFrameRate;

protected:
    void update() override;

private:
    void show(std::size_t frameIndex);

    std::span<const Sprite* const> _frames;
    std::size_t _frameIndex = 0;
    double tickedTime;
    bool _isEnabled = true;
};

} // namespace lk
