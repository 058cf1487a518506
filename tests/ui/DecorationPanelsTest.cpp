/*
 * Drives decoration mode through its buttons and through taps on the world, then compares the
 * buttons in sight, the cash and the models. Each test begins inside the mode with 100000 in cash,
 * which the price checks subtract from. Popularity starts too low for some goods and for the
 * upgrade, so tests that need those raise it to the sheet's requirement first. Prices and
 * durations are read from the sheets, so a change of balance does not break the sums.
 */
#include "Shopping.h"
#include "engine/world/World.h"
#include "foundation/math/TXMath.h"
#include "model/MapModel.h"
#include "scene/decoration/DecorationMode.h"
#include "scene/decoration/VWWall.h"
#include "scene/furniture/VWStaticItem.h"

#include <set>

namespace lk {
namespace {

using Names = std::set<std::string>;

constexpr int kPineTable = 1001;
constexpr int kPlaster = 6001;
constexpr int kLattice = 6002;
constexpr int kBrickFloor = 7002;

class Decorating : public Shopping {
protected:
    Decorating() {
        setCash(100000);
        game.tap("mapBtn").tap("gjpBtn").run(2);
    }

    static const TXCsvStaticitem& row(int csvId) { return sheets().staticitemDic[csvId]; }
    gui::Widget& of(int csvId, std::string_view part) const { return partOf(row(csvId).name, part); }

    // The point is in world coordinates and is converted with the camera as it stands once the
    // windows have settled.
    void tapWorld(Vec2 point) {
        game.waitForWindows();
        game.tapAt(engine().world().camera().worldToScreen(point));
    }

    // Gives the subset of these buttons that is in sight. Comparing it with an expected set
    // therefore also proves that the rest of the list is hidden.
    Names shownOf(const Names& buttons) const {
        Names shown;
        std::ranges::copy_if(buttons, std::inserter(shown, shown.end()),
                             [this](const std::string& name) { return game.sees("bottomZx/" + name); });
        return shown;
    }
    Names bar() const {
        return shownOf({"buyBtn", "floorBtn", "exitBtn", "upgradePanel", "exitFloorBtn", "rotateBtn", "sellBtn",
                        "exitStaticitem", "cancelBuyBtn", "confirmBuyBtn"});
    }
    Names upgradeButtons() const { return shownOf({"upgradeBtn", "gemFinishBtn", "finishBtn"}); }

    const Names mainPage{"buyBtn", "floorBtn", "exitBtn", "upgradePanel"};
    DinerModel& diner = *GameFacade::mDiner;
};

// Goes through a piece's whole life: a cancelled purchase leaves the desks and the cash as they
// were, a confirmed one takes the price once, and a sale brings the number of desks back.
TEST_F(Decorating, APieceIsTriedBoughtTurnedAndSold) {
    const std::size_t desks = diner.deskList().size();
    EXPECT_EQ(bar(), mainPage);
    game.tap("buyBtn").tap(of(kPineTable, "priceBtn"));
    EXPECT_EQ(bar(), (Names{"cancelBuyBtn", "rotateBtn", "confirmBuyBtn"}));
    game.tap("cancelBuyBtn");
    EXPECT_EQ(diner.deskList().size(), desks);
    EXPECT_EQ(cash(), 100000);

    game.tap("buyBtn").tap(of(kPineTable, "priceBtn")).tap("confirmBuyBtn").run(2);
    EXPECT_EQ(cash(), 100000 - row(kPineTable).price);
    // The new desk is the last in the list. Its view is held by reference, so the turn shows in it
    // directly, while the facing is copied beforehand for comparison. Nothing reads the view after
    // the sale.
    const VWStaticItem& table = GameFacade::vDiner->viewOf(*diner.deskList().back());
    const TXDirection facing = table.getDirection();
    tapWorld(table.getGuideBBox().center());
    EXPECT_EQ(bar(), (Names{"sellBtn", "rotateBtn", "exitStaticitem"}));
    game.tap("rotateBtn").tap("exitStaticitem");
    EXPECT_NE(table.getDirection(), facing);

    tapWorld(table.getGuideBBox().center());
    game.tap("sellBtn");
    EXPECT_EQ(diner.deskList().size(), desks);
    EXPECT_EQ(bar(), mainPage);
    game.tap("exitBtn");
    EXPECT_TRUE(GameFacade::vDiner->isOpen());
    EXPECT_TRUE(game.sees("mapBtn"));
    EXPECT_EQ(bar(), Names{});
}

TEST_F(Decorating, TheShopOpensWhereItWasLeft) {
    game.tap("buyBtn").tap("tabBtn4");
    game.scroll({320, 500}, -2);
    game.run(1);
    // The scroll must have moved at all, or the later comparison would hold for a list that simply
    // opens at the top.
    const float scrollY = list().scrollY();
    ASSERT_GT(scrollY, 0);
    tapBackground();

    game.tap("buyBtn");
    EXPECT_TRUE(dynamic_cast<gui::Button&>(*game.find("tabBtn4")).isSelected());
    EXPECT_FLOAT_EQ(list().scrollY(), scrollY);
    // Choosing a tab by hand starts its list at the top; the kept position belongs to reopening
    // the shop.
    game.tap("tabBtn0");
    EXPECT_EQ(list().scrollY(), 0);

    // The memory lasts while the game runs, not into the next one.
    game.tap("tabBtn4");
    tapBackground();
    game.restart();
    // The new run has its own scene, so time is paused in it again before the mode is opened.
    GameFacade::vDiner->setTimePaused(true);
    game.tap("mapBtn").tap("gjpBtn").run(2);
    game.tap("buyBtn");
    EXPECT_TRUE(dynamic_cast<gui::Button&>(*game.find("tabBtn0")).isSelected());
}

TEST_F(Decorating, AFloorIsPricedForOneTileOrForAllOfItsKind) {
    diner.setRenQi(row(kBrickFloor).reqHappy);
    const RectInt room = GameFacade::mMap->dinerRect();
    const int tiles = room.width * room.height;
    const int price = row(kBrickFloor).price;
    // Looks the button up at each call, so that it reads the row as it is after the checkbox has
    // changed the price.
    const auto shownPrice = [this] {
        return std::stoi(partOf<gui::Button>(row(kBrickFloor).name, "priceBtn").title());
    };

    game.tap("floorBtn");
    EXPECT_EQ(bar(), Names{"exitFloorBtn"});
    // The camera's position is the middle of the view, which is expected to lie on a floor tile.
    tapWorld(engine().world().camera().position());
    EXPECT_EQ(shownPrice(), price);
    game.tap("batchCb");
    // The batch price covers the whole room: 10 by 8 tiles at 5 each would show 400.
    EXPECT_EQ(shownPrice(), price * tiles);
    game.tap(of(kBrickFloor, "priceBtn"));
    EXPECT_EQ(diner.calcFloorPlacedTimes(kBrickFloor), tiles);
    EXPECT_EQ(cash(), 100000 - price * tiles);

    tapWorld(engine().world().camera().position());
    EXPECT_TRUE(dynamic_cast<gui::Button&>(*game.find("batchCb")).isSelected());
    // The floor that already lies there is marked as current and offers neither a purchase nor a
    // use.
    EXPECT_TRUE(of(kBrickFloor, "currentTf").isShownOnStage());
    EXPECT_FALSE(of(kBrickFloor, "priceBtn").isShown());
    EXPECT_FALSE(of(kBrickFloor, "useBtn").isShown());
    game.tap("closeButton").tap("exitFloorBtn");
    EXPECT_EQ(bar(), mainPage);
}

TEST_F(Decorating, AReplacedWallIsPutBackForNothing) {
    diner.setRenQi(row(kLattice).reqHappy);
    const auto& walls = GameFacade::vDiner->wallsList();
    // Picks the wall with the greatest y and keeps a reference to its view, so a replacement has
    // to change this view's id and not put another view in its place.
    const VWWall& wall = **std::ranges::max_element(walls, {}, [](const auto& each) { return each->position().y; });
    const auto choose = [&](int csvId, std::string_view button) {
        tapWorld(wall.getGuideBBox().center());
        // Two bools that differ: exactly one of the buttons is shown, whichever design is chosen.
        EXPECT_NE(of(csvId, "useBtn").isShown(), of(csvId, "priceBtn").isShown());
        game.tap(of(csvId, button));
        EXPECT_EQ(wall.csvId(), csvId);
    };

    choose(kLattice, "priceBtn");
    EXPECT_EQ(cash(), 100000 - row(kLattice).price);
    // Plaster, the wall's first design, goes back without pay, and so does the lattice already
    // bought. The cash has fallen by one lattice in the end.
    choose(kPlaster, "useBtn");
    choose(kLattice, "useBtn");
    EXPECT_EQ(cash(), 100000 - row(kLattice).price);
}

TEST_F(Decorating, TheRestaurantGrowsAfterTheWaitOrForGems) {
    EXPECT_EQ(upgradeButtons(), Names{"upgradeBtn"});
    EXPECT_FALSE(game.find("upgradeBtn")->isEnabled());
    // This popularity serves both upgrades of the test, from level 1 to 2 and from 2 to 3; it is
    // not raised again between them.
    diner.setRenQi(sheets().levelDic[2].reqHappy);
    game.tap("upgradeBtn");
    EXPECT_EQ(upgradeButtons(), Names{"gemFinishBtn"});
    // The wait follows the wall clock, so shifting that by the whole duration ends it. A little
    // over a second of play then lets the buttons catch up.
    game.platform().shiftWallClock(sheets().levelDic[1].upgradeDuration);
    game.run(1.1);
    EXPECT_EQ(upgradeButtons(), Names{"finishBtn"});
    game.tap("finishBtn");
    EXPECT_EQ(diner.getLevel(), 2);

    setGems(100);
    game.tap("upgradeBtn");
    // The price is read off the button before it is pressed, as the button is gone once the level
    // has risen.
    const int skipPrice = std::stoi(game.textOf("gemFinishBtn"));
    game.tap("gemFinishBtn").tap("yesBtn");
    EXPECT_EQ(diner.getLevel(), 3);
    EXPECT_EQ(gems(), 100 - skipPrice);
    EXPECT_EQ(upgradeButtons(), Names{"upgradeBtn"});
}

} // namespace
} // namespace lk
