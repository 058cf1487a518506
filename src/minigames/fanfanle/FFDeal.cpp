/*
 * Chooses random kinds of equipment and deals two cards of each.
 */
#include "minigames/fanfanle/FFDeal.h"

#include "foundation/config/SheetRows.h"
#include "foundation/utils/TXListHelper.h"

#include <algorithm>
#include <stdexcept>

namespace lk {

std::vector<int> dealPairs(std::span<const TXCsvEquipment> equipmentList, int pairCount) {
    std::vector<int> ids;
    for (const TXCsvEquipment& row : equipmentList)
        if (std::ranges::find(ids, row.id) == ids.end())
            ids.push_back(row.id);
    // Checked after repeated ids are dropped, since a kind listed twice could otherwise end up on
    // four cards.
    if (std::ssize(ids) < pairCount)
        throw std::length_error("the card game needs " + std::to_string(pairCount) + " kinds of equipment");
    // This shuffle decides which kinds are used; the later one mixes the cards. Eight pairs give
    // 16 cards.
    TXListHelper::shuffle(ids);

    std::vector<int> cards;
    for (int i = 0; i < pairCount; ++i)
        cards.insert(cards.end(), 2, ids[i]);
    TXListHelper::shuffle(cards);
    return cards;
}

} // namespace lk
