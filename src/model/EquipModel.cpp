/*
 * Runs the equipment economy: the shop, wearing, combining and melting. Pieces and materials move
 * in and out of GameFacade::mOwnItems, always at one level, while the stock of limited pieces
 * lives in GameFacade::mLimitedSale. A worn piece is not in the store: its id sits in the
 * employee's equipCsvId and its bonuses are already added to the attributes, so whatever puts a
 * piece on or takes it off must change store, id and attributes together. calcCombineFormular()
 * has to run before recipes can be looked up.
 */
#include "model/EquipModel.h"

#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/time/RealTimeUtils.h"
#include "model/CdModel.h"
#include "model/LimitedSaleModel.h"
#include "model/OwnItemsModel.h"
#include "model/Saturate.h"
#include "model/SaveRows.h"
#include "model/ShopRules.h"

namespace lk {
namespace {

constexpr int kLevel = Defines::EQUIP_DEFAULT_LEVEL;

/// One thing that equipment can improve.
struct Bonus {
    // Doubles as the text key of the label in descriptions. Wearing, taking off and describing all
    // loop over the same table, so a new row reaches the three of them.
    const char* key;
    int TXCsvEquipment::*amount;
    int EmployeeVO::*attribute;
};

/// In the order in which descriptions list them.
constexpr Bonus kBonuses[]{
    {"minjie", &TXCsvEquipment::minjie, &EmployeeVO::minjie},
    {"chuyi", &TXCsvEquipment::chuyi, &EmployeeVO::chuyi},
    {"jisuan", &TXCsvEquipment::jisuan, &EmployeeVO::jisuan},
    {"meili", &TXCsvEquipment::meili, &EmployeeVO::meili},
    {"xiangxinli", &TXCsvEquipment::xiangxinli, &EmployeeVO::xiangxinli},
};

bool isLimited(int equipId) {
    return sheets().equipmentDic[equipId].special == Defines::EQUIP_SPECIAL_BUY_WITH_CD;
}

// The order of the test matters: getOrCreateItem() adds a save row for an id it has not met, which
// ordinary equipment should not get.
bool isSoldOut(int equipId) {
    return isLimited(equipId) && GameFacade::mLimitedSale->getOrCreateItem(equipId).supplyNum <= 0;
}

// Expects a worn piece. The id is read first, because withoutWornPiece() returns a copy in which
// it is 0.
void takeOff(EmployeeVO& employee) {
    const int worn = employee.equipCsvId;
    employee = EquipModel::withoutWornPiece(employee);
    GameFacade::mOwnItems->addItem(worn, kLevel, 1);
}

// Expects at least one piece in the store and an employee who wears nothing, since the old id is
// simply overwritten.
void putOn(EmployeeVO& employee, const TXCsvEquipment& piece) {
    GameFacade::mOwnItems->setItem(piece.id, kLevel, GameFacade::mOwnItems->getItemNum(piece.id) - 1);
    for (const Bonus& bonus : kBonuses)
        addSaturating(employee.*bonus.attribute, piece.*bonus.amount);
    employee.equipCsvId = piece.id;
}

// combineFrom is a flat list of id and count pairs: {11, 2, 12, 1} gives the slots {11, 2} and
// {12, 1} and leaves the third at 0. Pairs beyond the third slot and an odd last number are
// ignored.
CombineFormular formularOf(const TXCsvEquipment& row) {
    CombineFormular formular{.result = {row.id, 1}};
    for (std::size_t slot = 0; slot < std::min(formular.materials.size(), row.combineFrom.size() / 2); ++slot)
        formular.materials[slot] = {row.combineFrom[2 * slot], row.combineFrom[2 * slot + 1]};
    return formular;
}

bool isNeeded(const ItemCount& material) {
    return material.csvId > 0 && material.count > 0;
}

/// A material may stand in several slots, so their needs are summed.
bool hasMaterialsFor(const CombineFormular& formular) {
    // Slots {7, 2} and {7, 3} need 5 of item 7, so owning 4 is not enough even though each slot
    // alone would pass. The 64-bit sum cannot overflow with three int counts.
    std::map<int, std::int64_t> needs;
    for (const ItemCount& material : formular.materials) {
        if (isNeeded(material))
            needs[material.csvId] += material.count;
    }
    return std::ranges::all_of(
        needs, [](const auto& need) { return GameFacade::mOwnItems->getItemNum(need.first) >= need.second; });
}

} // namespace

std::vector<SaleItemVO> EquipModel::calcSaleEquipments() const {
    std::vector<SaleItemVO> entries;
    for (const TXCsvEquipment& row : sheets().equipmentList) {
        if (row.special == Defines::EQUIP_SPECIAL_BUYABLE || (isLimited(row.id) && !isSoldOut(row.id)))
            entries.push_back(ShopRules::entryOf(row));
    }
    const int cash = GameFacade::mDiner->getCash();
    std::ranges::stable_sort(entries, {}, [cash](const SaleItemVO& entry) {
        // False sorts before true, so the order is unlocked, affordable, limited, then cheap. With
        // 100 coins and everything unlocked, a limited piece at 90 comes before an ordinary one at
        // 50, and one at 120 comes last. Ties keep the order of the sheet.
        return std::tuple(entry.isLocked, cash < entry.finalPrice, !isLimited(entry.csvId), entry.finalPrice);
    });
    return entries;
}

bool EquipModel::buyEquip(const SaleItemVO& entry) {
    // Copied, because paying may make the shop rebuild the list that holds the entry.
    const int csvId = entry.csvId;
    const int price = entry.finalPrice;
    if (isSoldOut(csvId)) {
        GameFacade::nRtAlertLabel.dispatch(localized("商店供货库存不足"));
        return false;
    }
    // Nothing has changed hands yet, so a refusal here needs no undoing.
    if (!GameFacade::mDiner->preCheckoutPayment(price))
        return false;
    GameFacade::mOwnItems->addItem(csvId, kLevel, 1);
    GameFacade::mDiner->checkoutPayment(price);
    if (isLimited(csvId))
        GameFacade::mLimitedSale->makeSale(csvId);
    GameFacade::nRtAlertLabel.dispatch(localized("购买成功"));
    return true;
}

void EquipModel::refillLimitedEquip() {
    for (const TXCsvEquipment& row : sheets().equipmentList) {
        if (isLimited(row.id))
            GameFacade::mLimitedSale->makeOnSale(row.id, 1);
    }
    // A late visit keeps the restocks on their grid of whole periods; an early, paid one starts a new grid.
    const std::int64_t period = sheets().coefDic["daojupuCd"].param1;
    const std::int64_t lastEnd = GameFacade::mCd->getCdEndTime(CdModel::CD_SPECIAL_EQUIP);
    // With a period of 100 seconds, a visit 250 seconds after the last end gives 250 % 100 = 50,
    // so the next wait is 50 seconds. A wait that was never set or has not ended yet leaves late
    // at 0 or below, which gives a full period.
    const std::int64_t late = lastEnd > 0 ? RealTimeUtils::passedSecondsSince(lastEnd) : 0;
    GameFacade::mCd->setCd(late > 0 && period > 0 ? period - late % period : period, CdModel::CD_SPECIAL_EQUIP);
}

OwnItemList EquipModel::listOwnEquipments() const {
    OwnItemList pieces = GameFacade::mOwnItems->listOwnItemsByType(Defines::ITEM_TYPE_EQUIPMENT);
    // Putting on the last piece sets its count to 0 without removing the row, so empty rows are
    // dropped from the list here.
    std::erase_if(pieces, [](const auto& piece) { return piece->ownCount == 0; });
    return pieces;
}

EmployeeVO EquipModel::withoutWornPiece(const EmployeeVO& employee) {
    EmployeeVO own = employee;
    // Clears the id in the copy and tests the old value in one step, which is why the sheet row is
    // then looked up through the untouched original.
    if (std::exchange(own.equipCsvId, 0) > 0) {
        const TXCsvEquipment& worn = sheets().equipmentDic[employee.equipCsvId];
        for (const Bonus& bonus : kBonuses)
            subtractSaturating(own.*bonus.attribute, worn.*bonus.amount);
    }
    return own;
}

// The checks come before any change. Changing to a second copy of the piece already worn needs
// that copy in the store, as the worn one does not count.
void EquipModel::useEquipment(const OwnItemVO& piece, const std::shared_ptr<EmployeeVO>& employee) {
    const TXCsvEquipment& row = sheets().equipmentDic[piece.csvId];
    if (GameFacade::mOwnItems->getItemNum(row.id) <= 0 || !GameFacade::mDiner->isOnStaff(employee))
        return;
    // Must come before putOn(), or the old piece would be lost and its bonuses would stay on the
    // employee.
    if (employee->equipCsvId > 0)
        takeOff(*employee);
    putOn(*employee, row);
    saveDb().update(*employee);
    GameFacade::mDiner->validateTodayEmployeeAttr();
    GameFacade::nUIReqRefreshEmployee.dispatch(employee);
}

void EquipModel::calcCombineFormular() {
    // Without this a second call would list each recipe twice.
    combineFormularDic.clear();
    for (const TXCsvEquipment& row : sheets().equipmentList) {
        const CombineFormular formular = formularOf(row);
        for (const ItemCount& material : formular.materials) {
            // A recipe is filed under its materials and not under its result: one made from items
            // 11 and 12 is found through either.
            if (isNeeded(material))
                combineFormularDic[material.csvId].push_back(formular);
        }
    }
}

// The test keeps at() from throwing for an item that is in no recipe.
std::vector<CombineFormular> EquipModel::checkEquipmentCombineFormular(int itemId) const {
    return canCombine(itemId) ? combineFormularDic.at(itemId) : std::vector<CombineFormular>{};
}

void EquipModel::combineEquipment(const CombineFormular& formular) {
    // The whole recipe is checked first, because materials are taken slot by slot and a shortage
    // halfway would lose those already taken.
    if (!hasMaterialsFor(formular)) {
        GameFacade::nRtAlertLabel.dispatch(localized("材料不足"));
        return;
    }
    for (const ItemCount& material : formular.materials) {
        if (isNeeded(material))
            GameFacade::mOwnItems->useItem(material.csvId, kLevel, material.count);
    }
    GameFacade::mOwnItems->addItem(formular.result.csvId, kLevel, formular.result.count);
    GameFacade::nRtAlertLabel.dispatch(localized("合成成功"));
}

void EquipModel::meltEquipment(int itemId) {
    const std::vector<int>& tearTo = sheets().equipmentDic[itemId].tearTo;
    // Read before the piece is used up, so that a row without a yield throws while the player
    // still has the piece.
    const ItemCount yield{tearTo.at(0), tearTo.at(1)};
    if (GameFacade::mOwnItems->useItem(itemId, kLevel, 1))
        GameFacade::mOwnItems->addItem(yield.csvId, kLevel, yield.count);
}

std::string EquipModel::getEquipDesc(int itemId) {
    const ItemDescription parts = getEquipDescription(itemId);
    std::string text = parts.name + " " + parts.flavour;
    for (const std::string& bonus : parts.bonuses)
        text += "\n" + bonus;
    return text;
}

ItemDescription EquipModel::getEquipDescription(int itemId) {
    const TXCsvEquipment& row = sheets().equipmentDic[itemId];
    ItemDescription parts{.name = sheets().itemDic[itemId].name, .flavour = row.desc};
    for (const Bonus& bonus : kBonuses) {
        // An amount of 0 gets no line; an amount of 5 ends in "+5".
        if (row.*bonus.amount > 0)
            parts.bonuses.push_back(localized(bonus.key) + "+" + std::to_string(row.*bonus.amount));
    }
    return parts;
}

} // namespace lk
