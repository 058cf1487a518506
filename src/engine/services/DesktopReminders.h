#pragma once

#include "engine/services/Reminders.h"

#include <vector>

namespace lk {

/// Reminders through the desktop's notification service. They are written to a file in the data folder
/// and a detached companion program waits for them. A companion ends as soon as its file is removed or
/// replaced, so any later run can cancel it without knowing or signalling a process.
class DesktopReminders : public Reminders {
public:
    /// `sender` and `iconPath` are what the notifications show as their origin.
    DesktopReminders(const std::string& dataFolder, std::string sender, std::string iconPath);

    void schedule(const Reminder& reminder) override;
    void cancelAll() override;
    /// Gives what has been scheduled to a companion. Call it once a frame and after pausing.
    void handOver();

private:
    struct Entry {
        Reminder reminder;
        std::int64_t dueAt = 0; ///< Unix seconds
        bool isHandedOver = false;
    };

    void startCompanion();

    std::string _path;
    std::string _sender;
    std::string _iconPath;
    std::vector<Entry> _entries;
    bool _hasStartedOne = false;
};

} // namespace lk
