#pragma once

#include <cstdint>
#include <string>

namespace lk {

struct Reminder {
    std::string title;
    std::string text;
    std::int64_t delaySeconds = 0;
};

/// Notifications that arrive while the game is minimised or closed.
class Reminders {
public:
    virtual ~Reminders() = default;

    virtual void schedule(const Reminder& reminder) = 0;
    /// Those of an earlier run too.
    virtual void cancelAll() = 0;
};

} // namespace lk
