#pragma once

#include "model/CookItemVO.h"
#include "scene/VWWorldObj.h"

namespace lk {

class VWBaiXing;
struct TXCsvCaiyao;

/// Who makes a dish, and where: a chef, or the player, who has no name.
struct Cook {
    std::string name;
    /// Cooking skill.
    int chuyi = 0;
    Vec2i stoveTile{0, 0};
    TXDirection direction = TXDirection::undefined;
};

/// A dish (caiyao) on its way from the stove to the table. It carries its order, and so knows whom it is for.
class VWCaiYao final : public VWWorldObj {
public:
    /// A pot on the stove, for an order whose ingredients have been taken.
    static VWCaiYao& create(const CookItemVO& order, const Cook& cook);
    VWCaiYao(const CookItemVO& order, const Cook& cook);

    /// How long the cooking takes if it starts now.
    float cookSeconds() const;
    /// The pot becomes the food.
    void finishCook();
    bool isCookFinished() const { return _isFinished; }

    /// Follows the waiter's hands from now on.
    void startDeliverBy(VWWorldObj& waiter);
    /// Slides from the waiter's hands onto the customer's table.
    void putOnTable(const VWBaiXing& client, float seconds);
    /// Flies there in an arc, and is served on landing.
    void playerPutOnTable(const VWBaiXing& client, float seconds);

    const TXCsvCaiyao& csvCaiYao() const { return _csvCaiYao; }
    bool isHighQuality() const { return _order.isHighQuality; }
    int cookerChuYi() const { return _cookerChuYi; }
    /// The customer who ordered it; null unless that one is still waiting for the food.
    VWBaiXing* waitingClient() const;
    const std::string& clientName() const { return _order.cookFor.name(); }

protected:
    void validateOrder() override;

private:
    void addSparkle();
    /// Lifts the picture to the height of whatever it stands on.
    void setTall(float height);
    void calcBelongsToPos();

    CookItemVO _order;
    const TXCsvCaiyao& _csvCaiYao;
    int _cookerChuYi;
    SpriteNode& dishCai;
    Ref<VWWorldObj> _belongsTo;
    bool _isFinished = false;
};

} // namespace lk
