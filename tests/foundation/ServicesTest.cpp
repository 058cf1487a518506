/*
 * Checks the sound, player settings, notification and rewarded-ad services against a test platform
 * that records what they ask of it. Each test gets its own FoundationDriver, and the fixture reads
 * that platform's audio and reminder records through references. Much of the state sits in statics
 * of SfxService and behind GameFacade, so a test changes a switch, calls the service and then
 * looks at the record. Two tests also restart the foundation to see what outlives it.
 */
#include "engine/services/RewardedAds.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/services/PlayerSettingsModel.h"
#include "foundation/services/SfxService.h"
#include "foundation/services/TXNotificationService.h"
#include "foundation/services/UnionRewardedAdController.h"
#include "support/foundation/FoundationDriver.h"
#include "support/foundation/SheetEdits.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

using Delays = std::vector<std::int64_t>;

class Services : public testing::Test {
protected:
    Delays delays() const {
        Delays result;
        for (const Reminder& reminder : reminders)
            result.push_back(reminder.delaySeconds);
        return result;
    }

    // Must stay the first member: the two references below are bound through it while the fixture
    // is being built.
    FoundationDriver driver;
    const RecordedAudio& audio = driver.platform().audio();
    const std::vector<Reminder>& reminders = driver.platform().reminders().pending;
};

TEST_F(Services, MusicSwitchedOnAgainPlaysTheCurrentListWithoutRestarts) {
    SfxService::musicOn = false;
    SfxService::setBgm(SfxService::BGM_YINGYE);
    EXPECT_EQ(audio.playlist, "");

    SfxService::musicOn = true;
    SfxService::validateByMuted();
    // The list picked while music was off is asked for again here. Between this call and
    // validateByMuted() it may start only once, so a restart would show as a count of 2.
    SfxService::setBgm(SfxService::BGM_YINGYE);
    EXPECT_EQ(audio.playlist, "yingye");
    EXPECT_EQ(audio.playlistStarts, 1);

    SfxService::setBgm(SfxService::BGM_NONE);
    EXPECT_EQ(audio.playlist, "");
}

TEST_F(Services, TheSoundSwitchesSurviveARestart) {
    GameFacade::mPlayerSettings->loadSettings();
    SfxService::playSfx(SfxService::SFX_COIN);
    SfxService::setBgm(SfxService::BGM_STORE);
    SfxService::sfxOn = false;
    GameFacade::mPlayerSettings->saveSettings();

    driver.restartFoundation();
    // The switch is back at true after the restart, so the silence of SFX_GEM below can only come
    // from the saved settings.
    EXPECT_TRUE(SfxService::sfxOn);
    GameFacade::mPlayerSettings->loadSettings();
    EXPECT_EQ(audio.playlist, "");
    SfxService::playSfx(SfxService::SFX_GEM);
    SfxService::setBgm(SfxService::BGM_STORE);
    EXPECT_EQ(audio.sounds, std::vector<std::string>{"coin"});
    EXPECT_EQ(audio.playlist, "store");
}

TEST_F(Services, ANewPlayerGetsFourRemindersWhateverIsCoolingDown) {
    TXNotificationService service([&] { return ReminderFacts{.trainCdEnd = driver.platform().unixSeconds() + 90}; });
    service.scheduleOfflineNotification();
    service.scheduleOfflineNotification();
    // Two calls still leave four entries, so scheduling replaces what is pending. The last three
    // lie 600 seconds short of 1, 3 and 6 days, as in 86,400 - 600 = 85,800. The cooldown ending
    // in 90 seconds adds no fifth.
    ASSERT_EQ(delays(), (Delays{600, 85'800, 258'600, 517'800}));
    EXPECT_EQ(reminders[0].title, localized("离线回归提醒新手"));
    EXPECT_EQ(reminders[3].text, localized("离线回归内容7"));

    service.cancelPendingNotifications();
    EXPECT_TRUE(reminders.empty());
}

TEST_F(Services, AfterTheTutorialTheReportAndRunningCooldownsAreAnnounced) {
    edit(sheets().levelList.at(1)).offlineEarnMaxDays = 3;
    const std::int64_t now = driver.platform().unixSeconds();
    // One cooldown ended a minute ago, one ends in 90 seconds and one ends right now. Only the one
    // still in the future earns a reminder, so an end equal to now counts as over.
    const ReminderFacts facts{.isTutorialFinished = true,
                              .level = 2,
                              .qualityShiCaiCdEnd = now - 60,
                              .trainCdEnd = now + 90,
                              .specialEquipCdEnd = now};
    TXNotificationService([&] { return facts; }).scheduleOfflineNotification();
    ASSERT_EQ(delays(), (Delays{1170, 85'800, 258'600, 517'800, 90}));
    EXPECT_EQ(reminders[0].text, localizedFormat("p0天的营业又过去了", 3));
    EXPECT_EQ(reminders[4].text, localized("cdEndTrain"));
}

TEST_F(Services, ConsentIsAskedOnceAndEitherAnswerAllowsVideos) {
    std::function<void(bool)> answer;
    UnionRewardedAdController ads;
    ads.start([&](auto onAnswer) { answer = onAnswer; });
    EXPECT_FALSE(engine().ads().isVideoAvailable());
    // Refusing is an answer too: what holds videos back is the open question, not the choice made.
    answer(false);
    EXPECT_TRUE(engine().ads().isVideoAvailable());

    driver.restartFoundation();
    ads.start([](auto) { ADD_FAILURE() << "asked again"; });
    EXPECT_TRUE(engine().ads().isVideoAvailable());
}

} // namespace
} // namespace lk
