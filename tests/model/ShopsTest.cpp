/*
 * Checks the shops that sell equipment and quality ingredients, and the combining and melting of
 * pieces. The tests first replace config rows with small numbers of their own, so the expected
 * order, price or wait can be worked out by hand. They then act through the equipment or pantry
 * model and read the effect in the player's items, cash, cooldowns and collected toasts.
 */
#include "ModelTest.h"

#include "foundation/time/RealTimeUtils.h"

#include <climits>

namespace lk {
namespace {

using Shops = ModelTest;

TEST_F(Shops, EquipmentIsListedByLockPurseRarityAndPrice) {
    game.start();
    // Takes the whole sheet off sale, so that the list holds just the five rows edited below.
    for (const TXCsvEquipment& row : sheets().equipmentList)
        edit(row).special = Defines::EQUIP_SPECIAL_UNSOLDABLE;
    const TXCsvEquipment rows[]{
        {.id = 2001, .special = 1, .price = 1, .reqHappy = 5},
        {.id = 2002, .special = 2, .price = 200},
        {.id = 2003, .special = 1, .price = 50},
        {.id = 2004, .special = 2, .price = 100},
        {.id = 2005, .special = 1, .price = 20},
    };
    for (const TXCsvEquipment& row : rows)
        edit(sheets().equipmentDic[row.id]) = row;
    const auto listed = [] {
        std::vector<int> ids;
        for (const SaleItemVO& entry : equipment().calcSaleEquipments())
            ids.push_back(entry.csvId);
        return ids;
    };
    diner().setCash(100);
    // The limited pieces, special 2, are not listed before the first restock. The piece for 1 coin
    // comes last because it is locked.
    EXPECT_EQ(listed(), (std::vector{2005, 2003, 2001}));
    equipment().refillLimitedEquip();
    // With 100 coins the limited piece for 100 comes first, then the ordinary ones for 20 and 50.
    // The one for 200 is out of reach, and the locked one still ends the list.
    EXPECT_EQ(listed(), (std::vector{2004, 2005, 2003, 2002, 2001}));

    // A list from before the purchases, used on purpose for all three. The second attempt finds
    // both stock and cash gone and reports the stock, so stock is checked first. The third piece
    // costs 20 and fails on cash alone.
    const std::vector<SaleItemVO> entries = equipment().calcSaleEquipments();
    takeToasts();
    EXPECT_TRUE(equipment().buyEquip(entries[0]));
    EXPECT_FALSE(equipment().buyEquip(entries[0]));
    EXPECT_FALSE(equipment().buyEquip(entries[1]));
    EXPECT_EQ(toasts, (Texts{localized("购买成功"), localized("商店供货库存不足"), localized("金币不足")}));
    EXPECT_EQ(items().getItemNum(2004), 1);
    EXPECT_EQ(diner().getCash(), 0);
}

TEST_F(Shops, ALateRestockKeepsToItsGridAndAnEarlyOneStartsAFullPeriod) {
    game.start();
    setCoef("daojupuCd", 3600);
    const auto restock = [] {
        equipment().refillLimitedEquip();
        return RealTimeUtils::calcSecondsTillCdEndTime(cd().getCdEndTime(CdModel::CD_SPECIAL_EQUIP));
    };
    EXPECT_EQ(restock(), 3600);
    passSeconds(3600 + 5000);
    // The wait ended 5000 seconds ago, which is one period of 3600 and 1400 of the next, so 3600 -
    // 1400 = 2200 remain. The restock after it comes during a wait and gets the full 3600.
    EXPECT_EQ(restock(), 2200);
    EXPECT_EQ(restock(), 3600);
}

TEST_F(Shops, CombiningNeedsTheSumOfAMaterialsSlotsAndSkipsEmptyOnes) {
    // The slots are pairs of id and number. The gem fills two slots of 2, so 4 are needed, and the
    // slot with number 0 asks for nothing.
    edit(sheets().equipmentDic[2006]).combineFrom = {Defines::ITEMID_GEM, 2, Defines::ITEMID_GEM, 2, 1001, 0};
    game.start();
    EXPECT_FALSE(equipment().canCombine(1001));
    const CombineFormular formular = equipment().checkEquipmentCombineFormular(Defines::ITEMID_GEM).at(0);
    // Three gems are enough for either slot but not for both. The failed attempt must leave all
    // three in place.
    items().addItem(Defines::ITEMID_GEM, 0, 3);
    takeToasts();

    equipment().combineEquipment(formular);
    EXPECT_EQ(items().getItemNum(Defines::ITEMID_GEM), 3);
    items().addItem(Defines::ITEMID_GEM, 0, 1);
    equipment().combineEquipment(formular);
    EXPECT_EQ(toasts, (Texts{localized("材料不足"), localized("合成成功")}));
    EXPECT_EQ(std::pair(items().getItemNum(Defines::ITEMID_GEM), items().getItemNum(2006)), std::pair(0, 1));
    // The empty slot must not even leave a row with a count of zero in the save.
    EXPECT_EQ(std::ranges::count(saveDb().all<OwnItemVO>(), 1001, &OwnItemVO::csvId), 0);
}

TEST_F(Shops, MeltingYieldsOnlyForAPieceThatIsOwned) {
    game.start();
    // Holds an item id followed by the number of that item gained. The second melt finds no piece
    // left, so it adds nothing and reports one shortage.
    const std::vector<int>& tearTo = sheets().equipmentDic[2003].tearTo;
    int shortages = 0;
    GameFacade::nOnItemNotEnough.addListener(this, [&] { ++shortages; });
    items().addItem(2003, 0, 1);
    equipment().meltEquipment(2003);
    equipment().meltEquipment(2003);
    EXPECT_EQ(items().getItemNum(tearTo[0]), tearTo[1]);
    EXPECT_EQ(shortages, 1);
    EXPECT_TRUE(equipment().listOwnEquipments().empty());
}

TEST_F(Shops, ADescriptionListsOnlyTheBonusesThatAPieceHas) {
    // Fields not named here become 0, so the other bonuses must not appear. The expected order of
    // the lines differs from the order of the fields here.
    edit(sheets().equipmentDic[2001]) = {.id = 2001, .xiangxinli = 3, .jisuan = 2, .chuyi = 1, .desc = "Light."};
    EXPECT_EQ(OwnItemsModel::getItemDesc(2001), sheets().itemDic[2001].name + " Light.\n" + localized("chuyi") +
                                                    "+1\n" + localized("jisuan") + "+2\n" + localized("xiangxinli") +
                                                    "+3");
}

TEST_F(Shops, TheQualityOfferStandsUntilItIsBoughtWhole) {
    game.start();
    setCoef("liangHangCd", 600, 15, 3);
    // Gives each ingredient the same prices, so it does not matter which one the offer draws.
    for (const TXCsvShicai& row : sheets().shicaiList)
        edit(row) = {.id = row.id, .price = 9, .price2 = 4, .qualityMissionId = 1};
    missions().finishMission(1);
    const LimitedSaleVO offer = pantry().getOrCreateQualityShiCai();
    EXPECT_EQ(offer.supplyNum, 18);
    // 18 portions at the second price of 4 make 72; the full price would be 162.
    EXPECT_EQ(pantry().totalPrice4QualityShiCai(), 72) << "a discount that needs no wins always applies";

    // One coin short. The refusal must leave the same offer standing, which its id shows.
    diner().setCash(71);
    EXPECT_FALSE(pantry().buyQualityShiCai());
    EXPECT_EQ(pantry().getOrCreateQualityShiCai().id, offer.id);
    diner().setCash(200);
    EXPECT_TRUE(pantry().buyQualityShiCai());
    // Refused although 128 coins are left, because the offer has been used up and its wait has
    // begun.
    EXPECT_FALSE(pantry().buyQualityShiCai());
    EXPECT_EQ(items().getItemNum(offer.csvId, 1), 18);
    EXPECT_EQ(diner().getCash(), 128);
    EXPECT_TRUE(cd().isInCd(CdModel::CD_QUALITY_SHICAI));

    // 18 times this price is far beyond the range of an int, so a plain product would overflow.
    for (const TXCsvShicai& row : sheets().shicaiList)
        edit(row).price2 = INT_MAX / 2;
    EXPECT_EQ(pantry().getOrCreateQualityShiCai().supplyNum, 18);
    EXPECT_EQ(pantry().totalPrice4QualityShiCai(), INT_MAX) << "the total stops at the limit";
}

} // namespace
} // namespace lk
