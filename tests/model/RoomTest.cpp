/*
 * Checks the room both as a map and as a place to furnish. The tests of the map alone pass a small
 * layer or a JSON text to the parser or to prepareMap() and read back door, walls and walkable
 * tiles. The others start a game, buy, sell, pair or move pieces through the diner model and
 * compare cash, tiles and stock. Tiles are given in map coordinates, not relative to the room, so
 * they shift when an upgrade moves the room's origin.
 */
#include "ModelTest.h"

#include "foundation/math/TXMath.h"

namespace lk {
namespace {

class Room : public ModelTest {
protected:
    /// An empty map with the room's origin at `origin`.
    static MapInfoLayer plainMap(Vec2i origin) {
        constexpr int kSize = 30;
        MapInfoLayer info{{kSize, kSize}, std::vector(kSize * kSize, MapTileInfoType::none)};
        // The only exit cell, at (0, 0), which is why the map gives that tile both as entrance and
        // as exit.
        info.cells[0] = MapTileInfoType::exit;
        info.cells[origin.y * kSize + origin.x] = MapTileInfoType::diner;
        // Sits in row 0, at (origin.x + 1, 0). For origin (10, 12) this is cell 11, ahead of the
        // origin's cell 372 in memory, so a scan row by row would take the wrong corner.
        info.cells[origin.x + 1] = MapTileInfoType::diner; // later in the scan, which goes by x
        return info;
    }

    // The id must be among the listed floors, because the result of the search is used without a
    // check.
    static int floorsInStore(int csvId) {
        const auto entries = diner().calcSaleOrRestoreFloors(false, 0);
        return std::ranges::find(entries, csvId, &SaleItemVO::csvId)->numInStore;
    }
};

TEST_F(Room, AMapGivesTheDoorTheWallsAndTheWalkableTiles) {
    map().prepareMap(plainMap({10, 12}), {.areaX = 8, .areaY = 9});
    // The room covers x 10 to 17 and y 12 to 20. The first wall stands just past it at y 12 + 9 =
    // 21, the second at x 10 + 8 = 18.
    EXPECT_EQ(map().getOutDoorPos(), Vec2i(8, 17));
    EXPECT_EQ(map().wall1PosList().back(), Vec2i(17, 21));
    EXPECT_EQ(map().wall2PosList().back(), Vec2i(18, 20));
    EXPECT_EQ(map().getEnterAndExit(), std::pair(Vec2i(0, 0), Vec2i(0, 0)));
    // A wall tile is an obstacle, and so are tiles outside the map on either side.
    EXPECT_TRUE(map().isObs(18, 12) && map().isObs(-1, 0) && map().isObs(30, 0));

    map().addObstruct(16, 20);
    // Fractions are cut off, so this blocks (17, 19). With (16, 20) blocked too, the free corner
    // (17, 20) cannot be reached, which leaves 72 - 3 = 69 tiles.
    map().addObstruct(Vec2(17.9F, 19.2F));
    EXPECT_EQ(map().getRandomInDinerPos(), std::nullopt) << "the room's tiles are found at the day's start";
    map().validateInDinerPoses();
    // The list begins on the door's row, y 17, and not at the room's origin.
    EXPECT_EQ(map().inDinerPosList().front(), Vec2i(10, 17));
    EXPECT_EQ(map().inDinerPosList().size(), 8U * 9 - 3) << "two obstacles and the corner behind them";
}

TEST_F(Room, ADamagedMapIsRejected) {
    const std::string sound =
        R"({"size":2,"info":["s.",".r"],"sprites":["a"],"ground":[[0,1,1]],"props":[[0,1.5,1,-5,1]],)"
        R"("buildings":[{"sprite":0,"x":1,"y":0,"function":6,"outline":[[0,0],[1,0],[0,1]]}]})";
    // The second and third numbers of a prop are its tile, which may be fractional.
    EXPECT_EQ(LevelMap::parse(sound).props.at(0).tile, Vec2(1.5F, 1));
    // Each pair swaps one piece of the sound text for a bad one: a size that does not fit the
    // rows, a short row, a lost or unknown mark, a sprite index past the list, a short prop,
    // another function number, or lost closing brackets. The first text must occur in the sound
    // map. Otherwise find() returns npos, replace() throws by itself, and the case passes without
    // reaching the parser.
    const std::pair<std::string, std::string> damages[]{
        {"\"size\":2", "\"size\":3"}, {".r", "r"},     {".r", ".."}, {"s.", ".."},   {"s.", "s?"},
        {"[0,1,1]", "[1,1,1]"},       {",-5,1]", "]"}, {":6", ":7"}, {"]}]}", "]}"},
    };
    for (const auto& [good, bad] : damages)
        EXPECT_ANY_THROW(LevelMap::parse(std::string(sound).replace(sound.find(good), good.size(), bad))) << bad;
}

TEST_F(Room, TheFurnishedRestaurantsCanBeWorked) {
    for (const int level : {1, 2, 7, 16, 25}) {
        SCOPED_TRACE(level);
        game.start(furnishedRestaurant(level));
        const auto isReached = [](Vec2i tile) {
            return !map().find(map().doorTileX(), map().doorTileY(), tile.x, tile.y).empty();
        };
        for (const auto& piece : diner().staticItemList()) {
            EXPECT_TRUE(map().dinerRect().contains(piece->tile()) && isReached(piece->tile()));
            if (piece->type() != Defines::STATICITEM_TYPE_COOKER && piece->type() != Defines::STATICITEM_TYPE_CHECKOUT)
                continue;
            // Stoves and tills need a free, reachable tile both in front and behind, along the
            // direction they face.
            for (const int side : {1, -1}) {
                const Vec2i tile = piece->tile() + side * Vec2i(TXMath::getXMultiplyByDirection(piece->direction),
                                                                TXMath::getYMultiplyByDirection(piece->direction));
                EXPECT_TRUE(!map().isObs(tile) && isReached(tile));
            }
        }
        // As many pairs as chairs means that no chair is left without a desk.
        EXPECT_EQ(diner().pairCount(), std::ssize(diner().chairList()));
        // Four employees at the least: levels 1 and 2 have 4, level 7 has 7.
        EXPECT_EQ(std::ssize(diner().employeeList()), std::max(4, level));
        EXPECT_EQ(diner().chushiCountToday(), std::ssize(diner().cookerList()));
        EXPECT_TRUE(level < 25 || diner().pairCount() == 60);
        game.kill();
    }
}

TEST_F(Room, AChairTakesTheFirstFreeDeskBesideItAndDearSeatsComeFirst) {
    // Removes the starter furniture while the game starts, so the pieces bought below are the only
    // ones to pair.
    game.start([] { saveDb().execute("DELETE FROM StaticItemVO"); });
    const auto first = buyFurniture(1001, {17, 15});
    const auto second = buyFurniture(1002, {15, 15});
    buyFurniture(1001, {20, 20});
    const auto between = buyFurniture(2006, {16, 15});
    const auto tooLate = buyFurniture(2006, {18, 15});
    const auto diagonal = buyFurniture(2006, {19, 19});
    const auto dear = buyFurniture(2006, {15, 16});
    // Pairs again from nothing, so the result depends on the finished layout and the order of the
    // pieces. The chair at (16, 15) touches both desks and gets the one bought first. The chair at
    // (18, 15) touches only that desk, now taken, and (19, 19) meets its desk only at a corner.
    // That leaves two pairs.
    diner().unpairTableSeats();
    diner().pairTableSeats();

    EXPECT_EQ(between->pairItem.lock(), first);
    EXPECT_EQ(second->pairItem.lock(), dear);
    EXPECT_EQ(diner().sortedSeatList(), (StaticItemList{dear, between}));
    EXPECT_EQ(diner().pairCount(), 2);
}

TEST_F(Room, ASaleRefundsHalfThePriceOnceWithHalvesToEven) {
    game.start();
    // Half of 5 is 2.5 and becomes 2, half of 7 is 3.5 and becomes 4. The second sale of the same
    // piece must pay nothing, so a price of 5 ends at 0 - 5 + 2 = -3.
    for (const auto& [price, refund] : {std::pair{5, 2}, {6, 3}, {7, 4}}) {
        edit(sheets().staticitemDic[5007]).price = price;
        diner().setCash(0);
        const auto piece = buyFurniture(5007, {20, 14});
        diner().sellStaticItem(piece);
        diner().sellStaticItem(piece);
        EXPECT_EQ(diner().getCash(), refund - price);
    }
    diner().delStaticItemSample();
    EXPECT_EQ(diner().staticItemList().size(), 7U) << "there was no sample to drop";
}

TEST_F(Room, TheShopListsUnlockedPiecesFirstAtTheirEarnedPrice) {
    game.start();
    // Its second price stays unused because no discount mission is named. The piece with price 300
    // drops to 50 once mission 1 is won, and the one with price 2 stays last because it is still
    // locked.
    edit(sheets().staticitemDic[1001]) = {.id = 1001, .type = 1, .price = 100, .price2 = 1};
    edit(sheets().staticitemDic[1002]) = {.id = 1002, .type = 1, .price = 2, .reqHappy = 1};
    edit(sheets().staticitemDic[1003]) = {
        .id = 1003, .type = 1, .price = 300, .price2 = 50, .discountMissionId = 1, .discountMissionTimes = 1};
    const auto firstThree = [] {
        const auto list = diner().calcSaleStaticItems(Defines::STATICITEM_TYPE_DESK);
        return std::vector{list[0].finalPrice, list[1].finalPrice, list[2].finalPrice};
    };
    EXPECT_EQ(firstThree(), (std::vector{100, 300, 2}));
    missions().finishMission(1);
    EXPECT_EQ(firstThree(), (std::vector{50, 100, 2}));
}

TEST_F(Room, ReplacedFloorsGoToTheStoreAndComeBackFree) {
    game.start();
    edit(sheets().staticitemDic[7002]) = {.id = 7002, .type = 7, .price = 10};
    // The price of 999 would show up in the cash if a floor from the store were charged.
    const SaleItemVO plain{.csvId = 7001, .finalPrice = 999};
    const SaleItemVO brick{.csvId = 7002, .finalPrice = 10};
    diner().setCash(0);
    for (int x = 14; x < 18; ++x)
        diner().confirmBuyFloor({x, 13}, brick, false);
    EXPECT_EQ(diner().getCash(), -40);
    EXPECT_EQ(floorsInStore(7001), 4);

    // Lays the whole floor: the four bricks go to the store and the cash stays at -40.
    diner().confirmBuyFloor({14, 13}, plain, true);
    EXPECT_EQ(diner().getCash(), -40);
    EXPECT_EQ(floorsInStore(7002), 4);

    const int tiles = diner().calcFloorPlacedTimes(7001);
    const auto entries = diner().calcSaleOrRestoreFloors(true, 7001);
    // The four bricks in store are used first and cost nothing. A room of 72 tiles would be quoted
    // (72 - 4) * 10 = 680.
    const int quoted = std::ranges::find(entries, 7002, &SaleItemVO::csvId)->finalPriceSum;
    diner().confirmBuyFloor({14, 13}, brick, true);
    EXPECT_EQ(quoted, (tiles - 4) * 10);
    EXPECT_EQ(diner().getCash(), -40 - quoted);
    EXPECT_EQ(diner().calcFloorPlacedTimes(7002), map().dinerRect().width * map().dinerRect().height);
    EXPECT_EQ(std::pair(floorsInStore(7001), floorsInStore(7002)), std::pair(tiles, 0));
}

TEST_F(Room, AnUpgradeMovesFurnitureWithTheRoomAndWallsWithTheirLine) {
    game.start();
    const RectInt room = map().dinerRect();
    // Copies, since prepareMap() below replaces both lists and upgradeLevelFrom() needs the old
    // ones.
    const MapModel::Tiles wall1 = map().wall1PosList();
    const MapModel::Tiles wall2 = map().wall2PosList();
    diner().confirmBuyWall(wall2[3], TXDirection::undefined, {.csvId = 6002});
    diner().confirmBuyFloor({14, 13}, {.csvId = 7002}, false);

    map().prepareMap(plainMap(room.min() + Vec2i(2, 1)), {.areaX = 10, .areaY = 9});
    diner().upgradeLevelFrom(room, wall1, wall2);

    EXPECT_EQ(diner().getLevel(), 2);
    // Furniture and floors move with the origin, by (2, 1): the stove from (20, 18), the floor
    // from (14, 13).
    EXPECT_EQ(diner().cookerList().front()->tile(), Vec2i(22, 19));
    EXPECT_EQ(diner().pairCount(), 2);
    EXPECT_EQ(diner().getCsvIdForFloor(16, 14), 7002);
    // A wall keeps its index in the line instead. The new room starts at (16, 14) and is 10 wide,
    // so index 3 is at x 16 + 10 = 26 and y 14 + 3 = 17.
    EXPECT_EQ(diner().getCsvIdForWall(26, 17), 6002);
    EXPECT_FALSE(diner().getOwnedWall(wall2[3].x, wall2[3].y));
}

} // namespace
} // namespace lk
