#pragma once

namespace lk {

/// An entry of the furniture shop or the equipment shop.
struct SaleItemVO {
    int csvId = 0;
    /// For one piece, after any discount earned by missions.
    int finalPrice = 0;
    /// For all the pieces lacking, with and without the discount. Walls and floors only.
    int finalPriceSum = 0;
    int fullPriceSum = 0;
    /// The restaurant is not popular enough yet.
    bool isLocked = false;
};

/// An entry of the wall or floor shop, where pieces in store are used before any is bought.
struct SaleOrRestoreItemVO : SaleItemVO {
    int numInStore = 0;
    /// Pieces still to buy; zero or less when the store covers the need.
    int numLack = 0;
};

} // namespace lk
