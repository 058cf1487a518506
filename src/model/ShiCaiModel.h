#pragma once

#include "engine/core/Object.h"
#include "model/LimitedSaleModel.h"
#include "model/OwnItemVO.h"

#include <map>

namespace lk {

struct TXCsvShicai;

/// The ingredients (shicai): their normal and quality stock, their prices, and the one offer of
/// quality stock that the shop makes at a time. The stock rows are the inventory's own.
class ShiCaiModel : public Object {
public:
    /// After the inventory has been loaded.
    void loadShiCai();

    [[nodiscard]] const std::shared_ptr<OwnItemVO>& getShiCai(int csvId) const { return _normalStock.at(csvId); }
    [[nodiscard]] const std::shared_ptr<OwnItemVO>& getQualityShiCai(int csvId) const {
        return _qualityStock.at(csvId);
    }
    /// Some normal stock is running low.
    [[nodiscard]] bool isShiCaiWarning() const;
    /// For one unit, after any discount earned by missions.
    [[nodiscard]] int getShiCaiPrice(const TXCsvShicai& row) const;

    /// Picks the quality stock if it suffices, else the normal one, and says whether the pick suffices.
    bool hasEnoughShiCai(int csvId, int spend, std::shared_ptr<OwnItemVO>& pickedShiCai) const;
    /// Takes from the stock and books it in today's statistics.
    void useShiCai(const OwnItemVO& pickedShiCai, int spend);
    void useShiCai(int csvId, int spend) { useShiCai(*getShiCai(csvId), spend); }
    void addShiCaiOwnCount(int csvId, int count);
    void addQualityShiCaiOwnCount(int csvId, int count);

    /// The quality offer on sale; draws a new one if the last has been bought.
    LimitedSaleVO getOrCreateQualityShiCai();
    /// Of the offer that getOrCreateQualityShiCai() returned.
    [[nodiscard]] int totalPrice4QualityShiCai() const { return _totalPrice4QualityShiCai; }
    /// Buys that offer whole and starts the wait for the next. False if there is none, or too little cash.
    bool buyQualityShiCai();

private:
    std::map<int, std::shared_ptr<OwnItemVO>> _normalStock;
    std::map<int, std::shared_ptr<OwnItemVO>> _qualityStock;
    std::optional<LimitedSaleVO> _qualityOffer;
    int _totalPrice4QualityShiCai = 0;
};

} // namespace lk
