#pragma once

#include "engine/core/Object.h"

#include <optional>
#include <vector>

namespace lk {

class Columns;

/// What a shop has left of an item that it sells in limited numbers.
struct LimitedSaleVO {
    int id = 0;
    int csvId = 0;
    /// 0 when not on sale.
    int supplyNum = 0;

    static constexpr const char* kTable = "LimitedSaleVO";
    void columns(Columns& c);
};

/// The stock of the special equipment and of the ingredient shop's quality offer.
class LimitedSaleModel : public Object {
public:
    void loadLimitedSales();

    /// An item never stocked gets a row with no supply.
    LimitedSaleVO getOrCreateItem(int csvId) { return rowOf(csvId); }
    /// The quality ingredient that is on sale, if any is.
    [[nodiscard]] std::optional<LimitedSaleVO> getQualityShiCai() const;

    void makeOnSale(int csvId, int supply);
    /// One piece has been sold.
    void makeSale(int csvId);
    void makeOffSale(int csvId) { makeOnSale(csvId, 0); }

private:
    LimitedSaleVO& rowOf(int csvId);

    std::vector<LimitedSaleVO> limitedSales;
};

} // namespace lk
