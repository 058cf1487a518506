#pragma once

#include "support/engine/EngineDriver.h"

#include <stdexcept>

namespace lk {

class VWWorldObj;

/// The player could not do what they set out to do.
struct Stuck : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The test player's only way to act: pointer events, at the pace of a person. What is out of sight is
/// first scrolled or panned to, and what stays out of reach throws Stuck.
class Hands {
public:
    explicit Hands(EngineDriver& game) : _game(game) {}

    EngineDriver& game() const { return _game; }

    // Widgets; see EngineDriver for paths.

    Hands& tap(std::string_view path);
    /// Within the row of `list` in which the text `label` reads `words`.
    Hands& tapBeside(std::string_view words, std::string_view path, std::string_view list = "list",
                     std::string_view label = "nameTf");
    /// For something that moves or comes and goes; false if it is out of reach just now.
    bool tryTap(gui::Widget& widget);
    /// Holds the buttons of the number stepper until it shows `number`, or at most `slack` more.
    Hands& dial(int number, int slack = 0);

    // The world.

    /// Pans until the point lies clear of the bars, or the map ends.
    void lookAt(Vec2 worldPoint);
    /// False if the object has gone, or something is in front of all of it.
    bool tryTap(VWWorldObj& object);
    /// Carries the selected piece of furniture, in several goes if it is far.
    void carry(VWWorldObj& piece, Vec2i tile);

    void touch(Vec2 screenPoint);
    void think(double seconds) { _game.run(seconds); }
    /// Throws Stuck, naming what was `awaited`, unless it comes about in time.
    void waitUntil(const std::function<bool()>& condition, std::string_view awaited, double seconds = 10);

    /// Runs whenever the finger has left the screen, and may throw to break off whatever is under way.
    std::function<void()> afterTouch;

private:
    void reach(const std::function<gui::Widget*()>& find, const std::string& description);
    void scrollTowards(gui::Widget& widget);
    void lift();

    EngineDriver& _game;
};

} // namespace lk
