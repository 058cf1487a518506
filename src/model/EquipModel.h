#pragma once

#include "engine/core/Object.h"
#include "model/OwnItemVO.h"
#include "model/SaleItemVO.h"

#include <array>
#include <map>
#include <string>

namespace lk {

struct EmployeeVO;

struct ItemCount {
    int csvId = 0;
    int count = 0;
};

/// A recipe for a piece of equipment. A slot that it does not need has a count of 0.
struct CombineFormular {
    std::array<ItemCount, 3> materials;
    ItemCount result;
};

/// Equipment: its shop, wearing it, combining it from materials and melting it into essences.
class EquipModel : public Object {
public:
    /// What the shop has, in the order to show it.
    [[nodiscard]] std::vector<SaleItemVO> calcSaleEquipments() const;
    /// Tells the player how it went.
    bool buyEquip(const SaleItemVO& entry);
    /// Restocks one of each special piece and starts the wait for the next restock.
    void refillLimitedEquip();

    [[nodiscard]] OwnItemList listOwnEquipments() const;
    /// Puts an owned piece on an employee, whose previous one returns to the store.
    void useEquipment(const OwnItemVO& piece, const std::shared_ptr<EmployeeVO>& employee);
    /// The employee's attributes and loyalty less the bonuses of the piece it wears, wearing nothing.
    [[nodiscard]] static EmployeeVO withoutWornPiece(const EmployeeVO& employee);

    /// Reads the recipes from the sheet.
    void calcCombineFormular();
    /// The item is a material of some recipe.
    [[nodiscard]] bool canCombine(int itemId) const { return combineFormularDic.contains(itemId); }
    /// The recipes that use the item.
    [[nodiscard]] std::vector<CombineFormular> checkEquipmentCombineFormular(int itemId) const;
    /// Tells the player how it went.
    void combineEquipment(const CombineFormular& formular);
    void meltEquipment(int itemId);

    /// The name and description, then a line for each bonus.
    static std::string getEquipDesc(int itemId);
    /// The same in its parts.
    static ItemDescription getEquipDescription(int itemId);

private:
    std::map<int, std::vector<CombineFormular>> combineFormularDic;
};

} // namespace lk
