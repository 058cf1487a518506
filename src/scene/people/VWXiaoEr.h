#pragma once

#include "model/CookItemVO.h"
#include "scene/people/VWEmployee.h"

namespace lk {

class VWBaiXing;
class VWCaiYao;
class VWChuShi;

enum class TXXiaoErStatus {
    kXStatusReady = 1,
    XSTATUS_GOTOORDER,
    XSTATUS_ORDERING,
    XSTATUS_GOTODELIVER,  ///< walking to the stove
    XSTATUS_STARTDELIVER, ///< picking the dish up
    XSTATUS_DELIVERING,
    XSTATUS_ENDDELIVER, ///< putting it down
};

/// A waiter (xiaoer), who takes orders and carries dishes. While it has nothing to do it reports to
/// the WaiterDispatch, which sends it on one of three errands. An errand with no way to it is dropped.
class VWXiaoEr final : public VWEmployee {
public:
    explicit VWXiaoEr(const std::shared_ptr<EmployeeVO>& vo) : VWEmployee(vo) {}

    void beginServeOrderClient(VWBaiXing& client);
    void beginServeChushi(VWChuShi& chef);
    /// For a dish that the player has cooked.
    void beginServeChuFang(VWStaticItem& stove);

    TXXiaoErStatus roleStatus() const { return _roleStatus; }

protected:
    void validateAttr() override;
    void dailySpawn() override;
    void tick() override;
    void onArrive() override;

private:
    void tickOfReady();
    void tickOfOrdering();
    void tickOfStartDeliver();
    void tickOfEndDeliver();
    void arriveOrder();
    void noteOrder();
    void arriveDeliver();
    void pickUpDish();
    void arriveDelivering();
    void finishDelivery();
    void dropDish();

    /// Turns and works on the spot, counting the ticks from 0.
    void beginWork(TXXiaoErStatus status, TXDirection direction);
    void becomeReady();

    TXXiaoErStatus _roleStatus = TXXiaoErStatus::kXStatusReady;
    // In ticks: to take an order, to pick a dish up or put it down, and those spent on the work in hand.
    int _orderingTime = 0;
    int _deliverTime = 0;
    int _delaidTime = 0;

    Ref<VWBaiXing> targetClient;
    /// At most one of these two is set.
    Ref<VWChuShi> targetChushi;
    Ref<VWStaticItem> targetChuFang;
    Ref<VWCaiYao> holdCaiYao;
    /// The order being written down.
    CookItemVO _order;
};

} // namespace lk
