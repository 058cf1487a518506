#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace lk::gui {

class Component;
namespace layout {
struct Transition;
}

/// An animation that an item's layout describes. An automatic one plays whenever the item comes on
/// the stage; all stop when it leaves.
class Transition final : public Object {
public:
    Transition(Component& owner, const layout::Transition& layout);

    const std::string& name() const;
    /// From the start. `onFinished` runs at the end, unless it repeats or is stopped first.
    void play(std::function<void()> onFinished = {});
    void stop();
    bool isPlaying() const { return _isPlaying; }
    void setRepeating(bool isRepeating) { _isRepeating = isRepeating; }

private:
    friend class Component;

    void finishRound();
    void showAt(float time);

    Component& _owner;
    const layout::Transition& _layout;
    std::function<void()> _onFinished;
    /// How far each track has moved its part from where it rests.
    std::vector<float> _shifts;
    bool _isRepeating;
    bool _isPlaying = false;
};

} // namespace lk::gui
