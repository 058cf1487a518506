/*
 * Checks editing the room: buying, moving, turning and selling furniture, and changing floors and
 * walls. Each test enters with the tutorial over and goes straight into decoration, then works
 * either through signals and touches or by calling the decoration mode directly. A piece has two
 * sides, the view that is shown and the row that is saved, and many checks are about when the
 * first is written into the second. reenter() closes and reopens the game to prove that the row
 * was kept.
 */
#include "SceneTest.h"

#include "engine/world/TileMap.h"
#include "foundation/loaders/TileResModel.h"
#include "model/MapModel.h"
#include "scene/decoration/DecorationMode.h"
#include "scene/decoration/VWStaticItemHighLight.h"
#include "scene/decoration/VWWall.h"
#include "scene/town/LevelMapView.h"

#include <ranges>
#include <span>

namespace lk {
namespace {

using enum TXDirection;

constexpr int kDesk = 1001;
constexpr int kPlant = 5007;

class Decoration : public SceneTest {
protected:
    void SetUp() override {
        enter(tutorialOver());
        GameFacade::nGotoGongjiangpu.dispatch();
        run(1);
    }

    /// Whatever a test has done, the room's obstacles are the rows' tiles and each row has its view.
    void TearDown() override {
        const RectInt room = GameFacade::mMap->dinerRect();
        // Comparing the count with 1 or 0 also catches two rows on one tile, which would give 2.
        for (int x = room.xMin(); x < room.xMax(); ++x)
            for (int y = room.yMin(); y < room.yMax(); ++y)
                EXPECT_EQ(std::ranges::count(diner().staticItemList(), Vec2i(x, y), &StaticItemVO::tile),
                          GameFacade::mMap->isObs(x, y) ? 1 : 0)
                    << x << ", " << y;
        EXPECT_EQ(scene().staticItemDic().size(), diner().staticItemList().size());
    }

    static DecorationMode& mode() { return scene().decoration(); }
    static VWStaticItem& selected() { return *Ref(mode().selectedStaticItem()); }
    // The first decoration row is the plant the save starts with; bought ones are appended after
    // it.
    static VWStaticItem& plant() { return scene().viewOf(*diner().decoList().at(0)); }
    static void choose(int csvId) { GameFacade::nUIBuyItem.dispatch({.csvId = csvId}); }
    // The choice comes first because it makes the sample that the move and the confirmation then
    // act on.
    static void buyAt(int csvId, Vec2i tile) {
        choose(csvId);
        mode().zxMoveItem(tile);
        mode().confirmBuyStaticItem();
    }
    void dragTo(const VWStaticItem& item, Vec2i tile) { drag(screenPointOf(item), screenPointOf(tile)); }
};

TEST_F(Decoration, APurchaseIsPlacedNearTheLastAndPaidOnlyWhenConfirmed) {
    const int cash = diner().getCash();
    choose(kPlant);
    // With nothing bought yet, the sample appears on the last tile of the room in both directions.
    // Deselecting it without a confirmation drops it, so neither the cash nor the number of rows
    // changes.
    EXPECT_EQ(selected().tilePos(), GameFacade::mMap->dinerRect().max() - 1);
    mode().deselectStaticItems();
    EXPECT_EQ(diner().getCash(), cash);
    EXPECT_EQ(diner().decoList().size(), 1U);

    buyAt(kPlant, {19, 15});
    EXPECT_EQ(diner().getCash(), cash - sheets().staticitemDic[kPlant].price);
    choose(kPlant);
    // The search goes on from the last purchase: after {19, 15} the next sample stands one tile
    // less each way, on {18, 14}.
    EXPECT_EQ(selected().tilePos(), Vec2i(18, 14));
    // The stove's tile is taken, so this move is refused. Confirming still buys the plant, at the
    // place where it last stood validly.
    mode().zxMoveItem(stove().tilePos());
    mode().confirmBuyStaticItem();

    reenter();
    EXPECT_EQ(diner().decoList().back()->tile(), Vec2i(18, 14)) << "the last valid place, not the one shown";
}

TEST_F(Decoration, TheSearchEndsWhenTheRoomIsFull) {
    const RectInt room = GameFacade::mMap->dinerRect();
    // The number of tiles bounds the loop, so the test ends even if the toast does not come.
    for (int i = 0; i < room.width * room.height && !hasToast(localized("没有能够放的位置")); ++i) {
        choose(kPlant);
        mode().confirmBuyStaticItem();
    }
    EXPECT_TRUE(hasToast(localized("没有能够放的位置")));
    EXPECT_EQ(mode().selectedStaticItem(), nullptr);
    // The first row is skipped because the plant was there before the search. The others must have
    // an id and lie inside the room, outside its first column and first row.
    for (const auto& row : std::span(diner().decoList()).subspan(1))
        EXPECT_TRUE(row->id != 0 && row->x > room.xMin() && row->y > room.yMin() && room.contains(row->tile()));
}

TEST_F(Decoration, OnlyTheSelectedPieceFollowsADragAndThenTheCameraHoldsStill) {
    tapOn(plant());
    ASSERT_EQ(&selected(), &plant());
    const Vec2i stoveTile = stove().tilePos();
    // The drag starts on the stove while the plant is selected, so neither of them may move.
    dragTo(stove(), {19, 14});
    EXPECT_EQ(stove().tilePos(), stoveTile);
    EXPECT_EQ(plant().tilePos(), Vec2i(14, 13));

    const Vec2 view = camera().position();
    dragTo(plant(), {18, 14});
    EXPECT_EQ(camera().position(), view);
    EXPECT_TRUE(plant().highlight()->isGreen());
    // Leaving decoration makes the plant deaf to touches again, while the stove answers them as
    // part of the business.
    GameFacade::nLeaveGongjiangpu.dispatch();
    EXPECT_FALSE(plant().isInteractive());
    EXPECT_TRUE(stove().isInteractive());

    reenter();
    EXPECT_EQ(plant().tilePos(), Vec2i(18, 14));
}

TEST_F(Decoration, EachRuleRefusesWithItsReasonAndThePieceGoesBack) {
    // These four plants narrow the passages, so that a single further piece is enough to break
    // each of the rules below.
    for (const Vec2i tile : {Vec2i{18, 17}, {17, 16}, {16, 20}, {15, 19}})
        buyAt(kPlant, tile);
    const std::pair<Vec2i, const char*> cases[]{
        {{17, 17}, "挡住了"},
        {{12, 15}, "挡住了"},
        {{19, 18}, "炉灶前后都必须有过道"},
        {{14, 18}, "炉灶必须可抵达"},
        {{14, 20}, "收银台前后必须有过道"},
        {{17, 18}, "所有桌子四周必须有一格过道且可以抵达"},
        {{16, 18}, "某些凳子被挡住"},
    };
    for (const auto& [tile, reason] : cases) {
        SCOPED_TRACE(reason);
        // Cleared for each case, since the move must give exactly one toast, the one with its own
        // reason.
        ui->toasts.clear();
        mode().selectStaticItem(plant());
        mode().zxMoveItem(tile);
        EXPECT_EQ(ui->toasts, std::vector{localized(reason)});
        EXPECT_FALSE(plant().highlight()->isGreen());
        // A refused piece is still shown where it was put, in red. For {17, 17} the view stands on
        // {17, 17} until the deselection takes it back to {14, 13}, so no case disturbs the next.
        EXPECT_EQ(plant().tilePos(), tile);
        mode().deselectStaticItems();
        EXPECT_EQ(plant().tilePos(), Vec2i(14, 13));
    }
}

TEST_F(Decoration, ATurnReachesTheRowOnlyWhenItIsValid) {
    // The counter stands against the fence, so it can face only along it.
    mode().selectStaticItem(counter());
    // Each turn changes the view, but the row follows only on a valid facing. TR is shown while
    // the row keeps TL, BR is taken into both, and BL is shown while the row keeps BR. Deselecting
    // then returns the view to BR.
    const std::pair<TXDirection, TXDirection> shownAndKept[]{{TR, TL}, {BR, BR}, {BL, BR}};
    for (const auto& [shown, kept] : shownAndKept) {
        mode().rotateSelectedItem();
        EXPECT_EQ(counter().getDirection(), shown);
        EXPECT_EQ(counter().vo()->direction, kept);
        EXPECT_EQ(counter().highlight()->isGreen(), shown == kept);
    }
    mode().deselectStaticItems();
    EXPECT_EQ(counter().getDirection(), BR);

    counter().setDirection(TL);
    EXPECT_EQ(counter().vo()->direction, TL) << "the view writes its facing into the row";
}

TEST_F(Decoration, SeatsArePairedAgainAndTheBusinessCopesWithWhatWasSold) {
    const int cash = diner().getCash();
    // Both views are fetched before the first sale, so selling the counter cannot change which
    // desk is meant.
    for (VWStaticItem* item : {&counter(), &scene().viewOf(*diner().deskList().at(0))}) {
        mode().selectStaticItem(*item);
        mode().sellSelectedItem();
    }
    EXPECT_GT(diner().getCash(), cash);
    GameFacade::nLeaveGongjiangpu.dispatch();
    // Pairs of seats are counted again on leaving decoration, after the desk has gone.
    EXPECT_EQ(diner().pairCount(), 1);

    // A client with no counter to pay at must still reach the leaving status, and the toast gives
    // the reason.
    const Ref client = &seatClient();
    ASSERT_TRUE(reaches(client, TXCustomerStatus::kCStatusLeaving));
    EXPECT_TRUE(hasToast(localizedFormat("顾客0无法结账直接离开", client->getPeopleName())));
}

TEST_F(Decoration, FloorsAndWallsAreTappedAndReskinned) {
    constexpr int kBoards = 7003;
    constexpr int kLattice = 6002;
    // The listener holds this by reference, so setting it later changes how the following taps are
    // answered.
    bool isBatch = false;
    GameFacade::nReqFloorChange.addListener(
        &*ui, [&](Vec2i tile) { GameFacade::nUIBuyFloor.dispatch(tile, {{.csvId = kBoards}}, isBatch); });
    GameFacade::nReqWallChange.addListener(
        &*ui, [&](VWWall& wall) { GameFacade::nUIBuyWall.dispatch(wall, {{.csvId = kLattice}}); });
    // Tiles are compared by address: the map must point at the very tile object that the resource
    // model hands out for the boards.
    const auto hasBoards = [&](Vec2i tile) {
        return scene().vLevelMap().tilemapFloor().tileAt(tile) ==
               &GameFacade::mTileRes->getTile(sheets().staticitemDic[kBoards].resId);
    };

    tapAt(screenPointOf({19, 15}));
    EXPECT_FALSE(hasBoards({19, 15})) << "not while editing furniture";
    mode().onGotoGongJiangPuFloor();
    EXPECT_FALSE(stove().isVisible());
    // The furniture is hidden while floors are edited, so a tap on the stove's tile reaches the
    // floor beneath.
    tapAt(screenPointOf(stove().tilePos()));
    EXPECT_TRUE(hasBoards(stove().tilePos()));
    EXPECT_FALSE(hasBoards({14, 13}));
    // From here one tap changes other tiles too: {14, 13} gets boards although the tap is on {19,
    // 15}.
    isBatch = true;
    tapAt(screenPointOf({19, 15}));
    EXPECT_TRUE(hasBoards({14, 13}));

    tapOn(*scene().wallsList().front());
    tapOn(*scene().wallsList().back());
    GameFacade::nLeaveGongjiangpu.dispatch();
    // Tapped after leaving decoration, so this wall must stay as it was. The count after reopening
    // is therefore 2, the first wall and the last.
    tapOn(*scene().wallsList().at(4));
    reenter();
    EXPECT_EQ(std::ranges::count_if(scene().wallsList(), [&](const auto& wall) { return wall->csvId() == kLattice; }),
              2);
    EXPECT_EQ(scene().wallsList().back()->csvId(), kLattice);
}

TEST_F(Decoration, AnUpgradeGivesUpTheSampleAndLeavesEverythingEditable) {
    const std::size_t pieces = diner().staticItemList().size();
    const std::size_t walls = scene().wallsList().size();
    // The desk is chosen but not bought when the upgrade comes, so the number of rows must not
    // grow, while the larger room has one wall more.
    choose(kDesk);
    scene().upgradeLevel();
    mode().deselectStaticItems();

    EXPECT_EQ(diner().getLevel(), 2);
    EXPECT_EQ(diner().staticItemList().size(), pieces);
    EXPECT_EQ(scene().wallsList().size(), walls + 1);
    tapOn(plant());
    EXPECT_EQ(mode().selectedStaticItem(), &plant());
}

} // namespace
} // namespace lk
