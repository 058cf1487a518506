#pragma once

#include "foundation/GameFacade.h"
#include "model/DinerModel.h"
#include "model/MissionModel.h"

#include <tuple>

/// How the shops price and lock a row of the furniture sheet or of the equipment sheet.
namespace lk::ShopRules {

template <class Row>
bool hasDiscount(const Row& row) {
    return row.discountMissionId > 0 &&
           GameFacade::mMission->getNumSuccTimes(row.discountMissionId) >= row.discountMissionTimes;
}

template <class Row>
int priceOf(const Row& row) {
    return hasDiscount(row) ? row.price2 : row.price;
}

template <class Row>
SaleItemVO entryOf(const Row& row) {
    return {.csvId = row.id, .finalPrice = priceOf(row), .isLocked = GameFacade::mDiner->getRenQi() < row.reqHappy};
}

/// The order of the furniture, wall and floor shops: unlocked first, then cheapest first.
inline bool listsBefore(const SaleItemVO& a, const SaleItemVO& b) {
    return std::tie(a.isLocked, a.finalPrice) < std::tie(b.isLocked, b.finalPrice);
}

} // namespace lk::ShopRules
