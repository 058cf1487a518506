/*
 * Tests the equipment shop, the store with its melting and combining, and the store opened from an
 * employee's details. Rows are found by the name of their item, and goods are put into the store
 * directly through the fixture, so a test need not buy them first. Expected prices, recipes and
 * yields come from the sheets or the equipment model; what is checked is how the panels show them
 * and what a tap does to the stock, the cash and the gems.
 */
#include "Shopping.h"
#include "model/DayModel.h"
#include "model/EmployeeVO.h"
#include "model/EquipModel.h"
#include "ui/equipment/UIEquipShopPanel.h"

namespace lk {
namespace {

constexpr int kSandals = 2001;
constexpr int kTray = 2003;
constexpr int kKettle = 2004;

class Equipment : public Shopping {
protected:
    gui::Widget& of(int itemId, std::string_view part) const { return partOf(sheets().itemDic[itemId].name, part); }
    void openShop() { game.tap("mapBtn").tap("djsdBtn"); }
};

TEST_F(Equipment, APriceButtonFollowsTheCashAndTheLock) {
    const int price = sheets().equipmentDic[kSandals].price;
    // Checks both sides of the limit: one coin less disables the button, and the exact price
    // enables it and leaves 0 in cash. The button must follow a change made while the shop is
    // open.
    setCash(price - 1);
    openShop();
    EXPECT_FALSE(of(kSandals, "priceBtn").isEnabled());
    EXPECT_FALSE(of(kSandals, "fullPriceTf").isShownOnStage());
    setCash(price);
    game.tap(of(kSandals, "priceBtn"));
    EXPECT_EQ(owned(kSandals), 1);
    EXPECT_EQ(cash(), 0);

    // Cash is plentiful here, so it is the lock that keeps the kettle's button disabled.
    setCash(1000000);
    EXPECT_TRUE(of(kKettle, "lock").isShown());
    EXPECT_FALSE(of(kKettle, "priceBtn").isEnabled());
}

TEST_F(Equipment, ADiscountShowsTheFullPriceToo) {
    openShop();
    // Fills the first row by hand with a final price below the sheet's, which makes the discount
    // independent of what the shop has on offer.
    list().row<UIEquipShopItem>(0).reuse({.csvId = kSandals, .finalPrice = 7});
    EXPECT_EQ(game.textOf("list/priceBtn"), "7");
    EXPECT_EQ(game.textOf("list/fullPriceTf"), std::to_string(sheets().equipmentDic[kSandals].price));
}

TEST_F(Equipment, ARowShowsTheNameApartAndTheBonusInGreen) {
    openShop();
    EXPECT_EQ(dynamic_cast<gui::Text&>(of(kSandals, "nameTf")).text(), sheets().itemDic[kSandals].name);
    // The bonus stands on a line of its own below the description, and the colour tag encloses
    // both the attribute's name and its number.
    EXPECT_EQ(dynamic_cast<gui::Text&>(of(kSandals, "descTf")).text(),
              sheets().equipmentDic[kSandals].desc + "\n[color=#8CE85A]" + localized("minjie") + "+6[/color]");
}

TEST_F(Equipment, ARarePieceSellsOutUntilTheRestock) {
    setCash(1000000);
    setGems(5000);
    // Meets the kettle's popularity requirement; without this the piece would stay locked however
    // much cash there is.
    GameFacade::mDiner->setRenQi(sheets().equipmentDic[kKettle].reqHappy);
    openShop();
    game.tap(of(kKettle, "priceBtn"));
    EXPECT_EQ(dynamic_cast<gui::Text&>(of(kKettle, "saleNumTf")).text(), "0");
    EXPECT_FALSE(of(kKettle, "priceBtn").isEnabled());

    // The gems pay for a restock, after which the same piece can be bought a second time.
    game.tap("gemBtn").tap("yesBtn").tap(of(kKettle, "priceBtn"));
    EXPECT_EQ(owned(kKettle), 2);
    EXPECT_LT(gems(), 5000);
    EXPECT_NE(game.textOf("timerTf"), "");
}

TEST_F(Equipment, MeltingTheLastPieceEmptiesTheStore) {
    // The sheet's list holds an item id followed by its count: an entry of {3001, 2} would mean
    // two pieces of item 3001.
    const std::vector<int>& tearTo = sheets().equipmentDic[kTray].tearTo;
    setOwned(kTray, 1);
    game.tap("djckBtn");
    EXPECT_FALSE(of(kTray, "useBtn").isShown());
    EXPECT_FALSE(game.sees("emptyTf"));
    // The first button belongs to the row and opens the melting window; the second, of the same
    // name, carries it out.
    game.tapInRow(0, "meltBtn").tap("meltBtn");
    EXPECT_EQ(owned(tearTo[0]), tearTo[1]);
    EXPECT_EQ(game.textOf("itemLabel0/numTf"), std::to_string(tearTo[1]));
    EXPECT_TRUE(game.sees("emptyTf"));
}

// Puts just the second recipe's materials in stock, in the exact numbers, so the first recipe
// shown has to refuse and the second to work.
TEST_F(Equipment, CombiningMakesTheRecipeOnShowOnceItsMaterialsSuffice) {
    const std::vector<CombineFormular> recipes = GameFacade::mEquip->checkEquipmentCombineFormular(kTray);
    ASSERT_EQ(recipes.size(), 2U);
    for (const ItemCount& material : recipes[1].materials)
        setOwned(material.csvId, material.count);

    game.tap("djckBtn").tap(of(kTray, "combineBtn")).waitForWindows();
    EXPECT_FALSE(game.sees("prevBtn"));
    for (std::size_t i = 0; i < recipes[0].materials.size(); ++i) {
        const std::string row = "equip" + std::to_string(i);
        const bool isEquipment = sheets().itemDic[recipes[0].materials[i].csvId].type == Defines::ITEM_TYPE_EQUIPMENT;
        EXPECT_EQ(game.sees(row + "/descTf"), isEquipment) << row << ": an essence shows its name alone";
    }
    EXPECT_FALSE(game.find("combineBtn")->isEnabled());
    // The first recipe's third material is not among those put in stock, so its count reads 0 of
    // the number needed, in red.
    EXPECT_EQ(game.textOf("equip2/numTf"), "0/" + std::to_string(recipes[0].materials[2].count));
    EXPECT_EQ(dynamic_cast<gui::Text&>(*game.find("equip2/numTf")).color(), (Color{1, 0, 0}));

    game.tap("nextBtn");
    EXPECT_FALSE(game.sees("nextBtn"));
    game.tap("combineBtn");
    EXPECT_EQ(owned(recipes[1].result.csvId), 1);
    // One row is left, the result: the equipment that went into it has gone from the store.
    EXPECT_EQ(list().rowCount(), 1);
}

TEST_F(Equipment, AnEmployeesStoreClosesOnUseAndWhenTheyLeave) {
    const auto employee = GameFacade::mDiner->employeeList().front();
    setOwned(kSandals, 2);
    game.tap("ygBtn").tapInRow(0, "manageBtn").tap("equipBtn").tapInRow(0, "useBtn").waitForWindows();
    EXPECT_EQ(employee->equipCsvId, kSandals);
    EXPECT_FALSE(game.sees("itemLabel0"));

    game.tap("equipChangeBtn");
    // Dismissal does not take effect at once: the store stays open until the next day's start
    // removes the employee, and closes then.
    GameFacade::mDiner->fireEmployee(employee);
    EXPECT_TRUE(game.sees("itemLabel0"));
    GameFacade::mDay->setToday(GameFacade::mDay->getToday() + 1);
    GameFacade::mDiner->startDayCelue();
    EXPECT_FALSE(game.sees("itemLabel0"));
}

TEST_F(Equipment, AnEmployeesStoreHidesTheDetailsCloseButtonAndTheDetailsHeadTheirPiece) {
    setOwned(kSandals, 2);
    game.tap("ygBtn").tapInRow(0, "manageBtn").waitForWindows();
    // Keeps hold of the details' button, because after the store opens a search by the same name
    // finds the store's button instead, as the check below confirms.
    const Ref<gui::Widget> detailsClose = game.find("closeButton");
    game.tap("equipBtn").waitForWindows();
    const gui::Widget& storesClose = *game.find("closeButton");
    ASSERT_NE(&storesClose, detailsClose.get());
    const Rect store = storesClose.parent()->globalBounds();
    const Rect storeClose = storesClose.globalBounds();
    // The smallest rectangle around the store's window and its close button, which may stick out
    // beyond the window.
    const Rect covered =
        Rect::between({std::min(store.x, storeClose.x), std::min(store.y, storeClose.y)},
                      {std::max(store.xMax(), storeClose.xMax()), std::max(store.yMax(), storeClose.yMax())});
    ASSERT_TRUE(detailsClose);
    // Both corners must lie inside. The far one is drawn in by 1, so that a button ending flush
    // with the covered area still counts as hidden.
    EXPECT_TRUE(covered.contains(detailsClose->globalBounds().min()) &&
                covered.contains(detailsClose->globalBounds().max() - 1.0F))
        << "only the store's close button is in sight";

    game.tapInRow(0, "useBtn").waitForWindows();
    const std::string& name = sheets().itemDic[kSandals].name;
    // Takes one character more than the name, so the line break after it is checked too.
    EXPECT_EQ(game.textOf("equipDesc").substr(0, name.size() + 1), name + "\n");
}

} // namespace
} // namespace lk
