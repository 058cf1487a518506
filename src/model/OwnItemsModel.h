#pragma once

#include "engine/core/Object.h"
#include "model/OwnItemVO.h"

#include <string>

namespace lk {

/// The inventory: gems, ingredients, equipment and essences, with one row for each item and quality.
/// Coins and popularity are the restaurant's, not items.
class OwnItemsModel : public Object {
public:
    void loadOwnItems();

    /// An item never held gets a row with a count of 0, even if it is only asked about.
    std::shared_ptr<OwnItemVO> getOrCreateItem(int csvId, int level);
    int getItemNum(int csvId, int level = 0);
    /// The rows of one kind of item (ITEM_TYPE_...), those with a count of 0 included.
    [[nodiscard]] OwnItemList listOwnItemsByType(int type) const;

    void addItem(int csvId, int level, int n);
    void setItem(int csvId, int level, int count);
    /// With too few it takes none, dispatches nOnItemNotEnough and returns false.
    bool useItem(int csvId, int level, int n);

    static std::string getIconUrl(int csvId);
    /// The name, and for equipment its description and bonuses.
    static std::string getItemDesc(int csvId);
    /// The same in its parts.
    static ItemDescription getItemDescription(int csvId);

private:
    OwnItemList PlayerItems;
};

} // namespace lk
