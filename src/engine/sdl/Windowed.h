#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace lk {

struct WindowedGame {
    /// Names the data folder and the desktop entry.
    std::string name;
    std::string title;
    /// Makes the object that owns the running game, which is destroyed before the engine.
    std::function<std::unique_ptr<Object>()> start;
};

/// Runs a game in a real window until it is closed, and returns the process's exit status. Whatever
/// stops the game is told once, on standard error and in a message box.
int runWindowed(const WindowedGame& game);

} // namespace lk
