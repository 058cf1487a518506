/*
 * Plays the opening of the game from the first question to the report after an absence, using the
 * player's own taps. The stages share one GameDriver and one Player, and each relies on what the
 * one before left behind, such as the three seat pairs that addASeat() turns into four, so their
 * order matters. The whole journey runs once for each phone in kPhones. A separate test starts
 * from a prepared save, lets the staff work alone and then reads the day's books.
 */
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CdModel.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/MapModel.h"
#include "model/MissionModel.h"
#include "model/StatsModel.h"
#include "support/app/GameDriver.h"
#include "support/app/player/Player.h"
#include "support/model/PreparedSaves.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

constexpr double kMinute = 60;

// Looks the model up at each call, so no reference is kept across game.restart().
DinerModel& diner() {
    return *GameFacade::mDiner;
}

// Adds up successes over the whole mission sheet, so winning the same mission twice counts as 2.
int missionsWon() {
    int wins = 0;
    for (const TXCsvMission& mission : sheets().missionList)
        wins += GameFacade::mMission->getNumSuccTimes(mission.id);
    return wins;
}

struct Phone : HeadlessPlatform::Settings {};

// GoogleTest finds this through the parameter's type and also builds the test names from it, so
// each phone needs a language of its own.
void PrintTo(const Phone& phone, std::ostream* out) {
    *out << phone.language;
}

class FirstHour : public testing::TestWithParam<Phone> {
protected:
    void TearDown() override {
        if (HasFailure())
            game.savePicture("FirstHour." + GetParam().language + ".png");
    }

    void answerTheConsentQuestion() {
        EXPECT_EQ(game.textOf("msgTf"), localized("consentMsg"));
        player.hands.tap("noBtn");
    }

    void playTheTutorial() {
        player.finishTutorial();
        EXPECT_LT(game.platform().realSeconds(), 12 * kMinute);
        EXPECT_EQ(diner().pairCount(), 3);
        EXPECT_GT(diner().getCash(), sheets().coefDic["coinCrisis"].param1);
    }

    void winAMission() {
        constexpr int kMostTries = 3;
        // Stops at the first win, which is why exactly 1 is expected afterwards; three lost tries
        // leave 0 and fail.
        for (int tries = 0; tries < kMostTries && missionsWon() == 0; ++tries)
            player.playMission();
        EXPECT_EQ(missionsWon(), 1);
    }

    void addASeat() {
        player.decorator.furnish(
            {Player::plainest(Defines::STATICITEM_TYPE_DESK), Player::plainest(Defines::STATICITEM_TYPE_CHAIR)});
        EXPECT_EQ(diner().pairCount(), 4);
    }

    void enlargeTheRestaurant() {
        // Enlarging comes in two halves with a cooldown between them: hearts allow the start, and
        // the builders must be done before the finish.
        player.passTimeUntil([] { return diner().isReqHappyEnoughForUpgrade(); }, "enough hearts", 25 * kMinute);
        player.decorator.startEnlarging();
        player.passTimeUntil([] { return GameFacade::mCd->isCdEnd(CdModel::CD_LEVEL_UPGRADE); }, "the builders",
                             5 * kMinute);
        player.decorator.finishEnlarging();
        // Read from the same clock as the tutorial's 12 minutes, so this limit covers the earlier
        // stages as well.
        EXPECT_LT(game.platform().realSeconds(), 25 * kMinute);
        EXPECT_EQ(diner().getLevel(), 2);
        EXPECT_EQ(GameFacade::mMap->dinerRect().width, sheets().levelDic[2].areaX);
    }

    void comeBackToAReport() {
        // Day and cash are noted before the restart, since the report is checked against the
        // difference.
        const int day = GameFacade::mDay->getToday();
        const int cash = diner().getCash();
        game.restart(60 * kMinute);
        const int days = GameFacade::mDay->getToday() - day;
        EXPECT_GT(days, 0);
        EXPECT_GT(diner().getCash(), cash);
        EXPECT_EQ(game.textOf("daysTf"), localizedFormat("过去了p0天", days));
        player.hands.tap("okBtn");

        // Income today shows that the restored restaurant really serves guests, beyond having its
        // numbers back.
        player.passTimeUntil([] { return GameFacade::mStats->todayStats().shouru > 0; }, "a paying guest", 2 * kMinute);
        EXPECT_EQ(diner().getLevel(), 2);
        EXPECT_EQ(diner().pairCount(), 4);
    }

    // Declared before the player, which is built on it.
    GameDriver game{GetParam(), GameDriver::FirstRun{}};
    Player player{game};
};

TEST_P(FirstHour, FromTheConsentQuestionToTheFirstReport) {
    answerTheConsentQuestion();
    playTheTutorial();
    winAMission();
    addASeat();
    enlargeTheRestaurant();
    comeBackToAReport();
}

// The outer braces make the Phone, the inner ones the settings it inherits.
const Phone kPhones[]{
    {{.language = "en", .seed = 1}},
    {{.screen = {{1080, 2340}, {0, 90, 1080, 2190}}, .language = "zh", .seed = 2}},
    {{.language = "ja", .seed = 3}},
};

INSTANTIATE_TEST_SUITE_P(In, FirstHour, testing::ValuesIn(kPhones), testing::PrintToStringParamName());

TEST(StarterStaff, LeftAloneForADayTheyServeMostGuestsAndMakeAProfit) {
    GameDriver game(tutorialOver());
    ASSERT_TRUE(game.runUntil([] { return GameFacade::mDay->getMinutes() == Defines::MINUTES_DAYOFF; }, 10 * kMinute));

    const StatsVO& books = GameFacade::mStats->todayStats();
    int costOfIngredients = 0;
    for (const TXCsvShicai& ingredient : sheets().shicaiList)
        costOfIngredients += ingredient.price * books.useShiCai.at(ingredient.id - 1);
    EXPECT_GE(books.deliveredClientCount, 0.8 * books.clientCount);
    EXPECT_GT(books.chunlirun, costOfIngredients);
}

} // namespace
} // namespace lk
