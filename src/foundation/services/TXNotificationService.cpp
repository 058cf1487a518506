/*
 * Schedules the reminders for a player who is leaving. scheduleOfflineNotification clears the
 * pending ones, gathers fresh facts and chooses by the tutorial which to set. Each helper works
 * out a delay in seconds from now and hands it to notify.
 */
#include "foundation/services/TXNotificationService.h"

#include "engine/core/Engine.h"
#include "engine/services/Reminders.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/time/RealTimeUtils.h"

namespace lk {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kDay = 24 * 60 * kMinute;
constexpr std::int64_t kNewPlayerDelay = 10 * kMinute;
/// A return reminder comes a little before the time of day at which the player last played.
constexpr std::int64_t kEarly = 10 * kMinute;

void notify(std::string_view titleKey, std::string text, std::int64_t delaySeconds) {
    engine().platform().reminders().schedule({localized(titleKey), std::move(text), delaySeconds});
}

/// When the restaurant has earned all that it can without the player.
void notifyForReport(int level) {
    const int days = GameFacade::mConfig->getLevelSafe(level).offlineEarnMaxDays;
    const double seconds = static_cast<double>(days) * Defines::MINUTES_DAYOFF * Defines::CLOCK_TIME;
    // Rounded up, so that a fraction of a second does not bring the reminder before the earnings
    // are complete.
    notify("离线回归提醒", localizedFormat("p0天的营业又过去了", days), static_cast<std::int64_t>(std::ceil(seconds)));
}

void notifyForReturn() {
    // One day less ten minutes is 86400 - 600 = 85800 seconds. The other two follow the same rule
    // with three and six days.
    notify("离线回归提醒2", localized("离线回归内容2"), kDay - kEarly);
    notify("离线回归提醒4", localized("离线回归内容4"), 3 * kDay - kEarly);
    notify("离线回归提醒7", localized("离线回归内容7"), 6 * kDay - kEarly);
}

void notifyForCd(std::int64_t cdEndTime, std::string_view textKey) {
    const std::int64_t secondsLeft = RealTimeUtils::calcSecondsTillCdEndTime(cdEndTime);
    // A cooldown that is over, or was never set and so ends at 0, leaves nothing to wait for and
    // gets no reminder.
    if (secondsLeft > 0)
        notify("离线回归提醒", localized(textKey), secondsLeft);
}

} // namespace

void TXNotificationService::init() {
    cancelPendingNotifications();
}

void TXNotificationService::cancelPendingNotifications() {
    engine().platform().reminders().cancelAll();
}

void TXNotificationService::scheduleOfflineNotification() {
    // Without this, leaving the game repeatedly would pile up reminders from earlier departures.
    cancelPendingNotifications();
    const ReminderFacts facts = _gatherFacts();
    // Before the tutorial is finished, the level and the cooldowns are not used: the player gets
    // one reminder after ten minutes, then the return reminders.
    if (!facts.isTutorialFinished) {
        notify("离线回归提醒新手", localized("离线回归内容新手"), kNewPlayerDelay);
        notifyForReturn();
        return;
    }
    notifyForReport(facts.level);
    notifyForReturn();
    notifyForCd(facts.qualityShiCaiCdEnd, "cdEndQualityShiCai");
    notifyForCd(facts.trainCdEnd, "cdEndTrain");
    notifyForCd(facts.specialEquipCdEnd, "cdEndSpecialEquip");
    notifyForCd(facts.levelUpgradeCdEnd, "cdEndLevelUpgrade");
}

} // namespace lk
