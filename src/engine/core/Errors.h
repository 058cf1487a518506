#pragma once

#include "engine/core/Log.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace lk {

/// The game cannot go on: a damaged asset or save, a write that failed. It passes through every
/// guard and ends the frame uncommitted; the back end shows its text to the player and exits.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs a callback and gives the text of the error that abandoned it, if any. A FatalError passes through.
template <class Callback>
std::optional<std::string> errorOf(Callback&& callback) {
    try {
        callback();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

/// Runs a callback. Any error but a FatalError abandons only that callback, and is logged.
template <class Callback>
void guarded(Callback&& callback) {
    if (const auto error = errorOf(callback))
        logError(*error);
}

} // namespace lk
