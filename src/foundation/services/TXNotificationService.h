#pragma once

#include <cstdint>
#include <functional>

namespace lk {

/// What the reminders are made from. A cooldown's end is in Unix seconds, 0 when it was never set.
struct ReminderFacts {
    bool isTutorialFinished = false;
    int level = 1;
    std::int64_t qualityShiCaiCdEnd = 0;
    std::int64_t trainCdEnd = 0;
    std::int64_t specialEquipCdEnd = 0;
    std::int64_t levelUpgradeCdEnd = 0;
};

/// The reminders that call the player back. They exist from leaving the game until the return.
class TXNotificationService {
public:
    explicit TXNotificationService(std::function<ReminderFacts()> gatherFacts) : _gatherFacts(std::move(gatherFacts)) {}

    /// Cancels what an earlier run scheduled.
    void init();
    void cancelPendingNotifications();
    /// Takes the place of any reminders that are still pending.
    void scheduleOfflineNotification();

private:
    std::function<ReminderFacts()> _gatherFacts;
};

} // namespace lk
