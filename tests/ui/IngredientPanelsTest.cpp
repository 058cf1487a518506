/*
 * Plays the ingredient shop and the pantry by tapping widgets, then compares what the panels show
 * with the cash, gems and stock in the models. The sample ingredient is the first of the sheet,
 * which the tests expect in row 0 of the list. Stock and cash go into the models directly,
 * sometimes with a panel open, so the panels must follow changes they did not make.
 */
#include "Shopping.h"
#include "model/CdModel.h"
#include "model/ShiCaiModel.h"
#include "support/foundation/SheetEdits.h"
#include "ui/widgets/UIIconBubbleHelper.h"

namespace lk {
namespace {

class Ingredients : public Shopping {
protected:
    void openShop() { game.tap("mapBtn").tap("lhBtn"); }
    bool hasDot(int row) const { return UIIconBubbleHelper::hasBubble(list().row(row).child<gui::Image>("bg")); }

    const int flour = sheets().shicaiList.front().id;
    const int price = sheets().shicaiList.front().price;
};

TEST_F(Ingredients, APurchaseFillsTheRowOnceAndItsQuantityIsRemembered) {
    setCash(10000);
    setOwned(flour, 1);
    openShop();
    EXPECT_TRUE(hasDot(0));
    // One tap on minus has to leave 49, so the dialog must have opened at 50. With the 1 in stock,
    // buying 49 gives the 50 that the row shows afterwards.
    game.tapInRow(0, "buyBtn").tap("minusBtn");
    EXPECT_EQ(game.textOf("okBtn"), std::to_string(49 * price));

    // The point is taken while the button is there: the second tap goes to the same spot whatever
    // the first one closed, and must not be charged.
    const Vec2 okBtn = game.find("okBtn")->globalBounds().center();
    game.tapAt(okBtn);
    game.tapAt(okBtn);
    game.waitForWindows();
    EXPECT_EQ(cash(), 10000 - 49 * price);
    EXPECT_EQ(game.textOf("list/ownNumTf"), "50");
    EXPECT_FALSE(hasDot(0));

    game.restart();
    openShop();
    game.tapInRow(0, "buyBtn");
    EXPECT_EQ(game.textOf("numStepper/numTf"), "49");
}

TEST_F(Ingredients, TheDialogKeepsWithinTheCash) {
    const int stock = owned(flour);
    // Enough for 17 and one coin over. At a price of 30 that is 511 coins, and an 18th would need
    // 540; the sum works only for a price above 1.
    setCash(17 * price + 1);
    openShop();
    game.tapInRow(0, "buyBtn");
    EXPECT_EQ(game.textOf("numStepper/numTf"), "17");
    game.tap("addBtn");
    EXPECT_FALSE(game.find("okBtn")->isEnabled());
    EXPECT_EQ(lastToast, localized("金币不足"));

    game.tap("minusBtn");
    // The cash goes after the dialog has accepted 17, so the purchase must check it again when
    // confirmed.
    setCash(1);
    game.tap("okBtn");
    EXPECT_EQ(owned(flour), stock);
    EXPECT_EQ(cash(), 1);
    EXPECT_TRUE(game.sees("numStepper"));
}

TEST_F(Ingredients, TheQualityOfferComesBackAfterItsWaitOrForGems) {
    setCash(100000);
    setGems(500);
    openShop();
    const LimitedSaleVO offer = GameFacade::mShiCai->getOrCreateQualityShiCai();
    const int total = std::stoi(game.textOf("qualityBuyBtn"));
    EXPECT_FALSE(game.sees("gemBtn"));
    game.tap("qualityBuyBtn");
    EXPECT_EQ(cash(), 100000 - total);
    // Quality stock is counted at level 1, apart from the plain stock at level 0 that setOwned
    // writes.
    EXPECT_EQ(owned(offer.csvId, 1), offer.supplyNum);
    EXPECT_FALSE(game.sees("qualityBuyBtn"));

    const int skipPrice = std::stoi(game.textOf("gemBtn"));
    game.tap("gemBtn").tap("yesBtn").tap("qualityBuyBtn");
    EXPECT_EQ(gems(), 500 - skipPrice);

    // Moves the clock by just what is left of the wait: with the end at 5000 and the time at 4400,
    // by 600 seconds. The length of the wait need not be known here.
    game.platform().shiftWallClock(GameFacade::mCd->getCdEndTime(CdModel::CD_QUALITY_SHICAI) -
                                   game.platform().unixSeconds());
    ASSERT_TRUE(game.runUntil([&] { return game.sees("qualityBuyBtn"); }));
    EXPECT_TRUE(UIIconBubbleHelper::hasBubble(*game.find("qualityBuyBtn")));
}

TEST_F(Ingredients, TheShopLooksTheNameUpAndThePantryShowsItAsItStands) {
    // An item name that is also the key of an interface text.
    edit(sheets().itemDic[flour]).name = "titleLh";
    openShop();
    EXPECT_EQ(game.textOf("list/nameTf"), localized("titleLh"));
    tapBackground();
    game.tap("lsckBtn");
    EXPECT_EQ(game.textOf("list/nameTf"), "titleLh");
}

TEST_F(Ingredients, ThePantryFollowsBothKindsOfStock) {
    setOwned(flour, 50);
    game.tap("lsckBtn");
    EXPECT_EQ(game.textOf("list/ownNumTf"), "50");
    EXPECT_FALSE(hasDot(0));
    GameFacade::mShiCai->useShiCai(flour, 10);
    GameFacade::mShiCai->addQualityShiCaiOwnCount(flour, 5);
    // 50 less 10 leaves 40 plain, and the 5 of quality are added in green. The dot comes back
    // although 45 are there in all.
    EXPECT_EQ(game.textOf("list/ownNumTf"), "40[color=#00ff00]+5[/color]");
    EXPECT_TRUE(hasDot(0));
    tapBackground();
    EXPECT_FALSE(game.sees("list"));
}

} // namespace
} // namespace lk
