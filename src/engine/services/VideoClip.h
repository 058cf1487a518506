#pragma once

#include "engine/gui/Component.h"

namespace lk {

class Atlas;
class Film;
namespace gui {
class Text;
}

/// The built-in clip, with its countdown and close button. It covers the screen and all other widgets,
/// and takes every touch. Its time stands still while the game is paused.
class VideoClip final : public gui::Component {
public:
    static constexpr float kSeconds = 5;

    /// Begins to play at once.
    static VideoClip& show(const Atlas& pictures);
    /// Takes it off the screen.
    void finish(bool isWatched);

    /// Tells whether it was watched to its end.
    Signal<bool> onFinished;

private:
    void build(const Atlas& pictures);
    void advance();
    void arrange();

    Ref<Film> _film;
    Ref<Widget> _ring;
    Ref<gui::Text> _countdown;
    Ref<Widget> _closeBtn;
};

} // namespace lk
