/*
 * Checks the report on the time away and the cinema, both of which can pay the player through a
 * video. The tests set the gems and cash, tap through the windows, let the video run for its
 * length and compare the balances. Each expected amount is worked out from the same coefficients
 * that the game reads, so changed prices do not break them.
 */
#include "Shopping.h"
#include "model/CdModel.h"

namespace lk {
namespace {

class OfflineReport : public Shopping {
protected:
    Color issueColor() const { return dynamic_cast<gui::Text&>(*game.find("issueTf")).color(); }

    const int price = coef("offlineBoostGem").param1;
};

TEST_F(OfflineReport, FollowsAnAbsenceAndDoublesItsTakingsOnce) {
    // Enough for three payments, so a second charge would go through and show: at a price of 5,
    // one payment leaves 10 of 15 and two would leave 5.
    setGems(3 * price);
    game.leaveFor(3600);
    game.waitForWindows();
    const std::string takings = game.textOf("coinTf");
    const int before = cash();
    const Vec2 doubleBtn = game.find("doubleBtn")->globalBounds().center();
    game.tapAt(doubleBtn);
    game.tapAt(doubleBtn);
    // Doubling pays the takings once more, so the rise in cash, put into the same words, must read
    // like the report's own line.
    EXPECT_EQ(localizedFormat("收入p0", cash() - before), takings);
    EXPECT_EQ(gems(), 2 * price);
    EXPECT_FALSE(game.sees("doubleBtn"));
}

TEST_F(OfflineReport, AVideoMakesUpForMissingGems) {
    setGems(price - 1);
    setCash(1000);
    GameFacade::vUI->showOfflineReport({.abortReason = {}, .numIncomingCoins = 700});
    EXPECT_EQ(issueColor(), (Color{1, 1, 1}));
    game.tap("doubleBtn").tap("playBtn").run(kVideoSeconds);
    EXPECT_EQ(cash(), 1700);
    // The video's gems come in and the price goes out. With a price of 5 and a reward of 10, that
    // is 4 + 10 - 5 = 9, one less than the reward.
    EXPECT_EQ(gems(), coef("rewardedAd").param1 - 1);
}

TEST_F(OfflineReport, ShowsTroubleInRedAndTakesNoGemsForNoIncome) {
    setGems(price);
    GameFacade::vUI->showOfflineReport({.hasAbort = true, .abortReason = "No flour"});
    EXPECT_EQ(game.textOf("issueTf"), "No flour");
    EXPECT_EQ(issueColor(), (Color{1, 0, 0}));
    game.tap("doubleBtn").tap("okBtn");
    EXPECT_EQ(gems(), price);
    EXPECT_FALSE(game.sees("issueTf"));
}

class Cinema : public Shopping {
protected:
    Cinema() {
        setGems(0);
        // Listens before the video starts, so that no heart is missed.
        GameFacade::nBaixingDropRenqi.addListener(this, [this] { ++hearts; });
        game.tap("mapBtn").tap("dyyBtn").tap("playBtn").tap("playBtn");
    }

    int hearts = 0;
};

TEST_F(Cinema, AShowPaysAndThenTheWaitRuns) {
    game.run(kVideoSeconds);
    EXPECT_EQ(gems(), coef("rewardedAd").param1);
    EXPECT_EQ(hearts, coef("rewardedAd").param1);
    EXPECT_TRUE(game.sees("timerTf"));
    EXPECT_FALSE(game.sees("playBtn"));
    game.platform().shiftWallClock(coef("rewardedAd").param2);
    EXPECT_TRUE(game.runUntil([&] { return game.sees("playBtn"); }));
}

TEST_F(Cinema, AShowThatOutlastsThePanelStillCounts) {
    GameFacade::nReqDismissAllPanels.dispatch();
    game.run(kVideoSeconds);
    EXPECT_EQ(hearts, coef("rewardedAd").param1);
    // The panel is gone, so the wait has to be looked up in the model.
    EXPECT_TRUE(GameFacade::mCd->isInCd(CdModel::CD_THEATER));
}

TEST_F(Cinema, AShowLeftEarlyChangesNothing) {
    game.tap("videoCloseBtn").run(1);
    EXPECT_EQ(hearts, 0);
    EXPECT_FALSE(GameFacade::mCd->isInCd(CdModel::CD_THEATER));
}

} // namespace
} // namespace lk
