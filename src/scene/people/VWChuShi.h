#pragma once

#include "scene/people/VWEmployee.h"

namespace lk {

class VWCaiYao;

enum class TXChuShiStatus { CSSTATUS_READY = 1, CSSTATUS_COOKING, CSSTATUS_NEEDDELIVER };

/// A chef (chushi), who cooks the queued orders at its stove, one at a time, and holds each dish
/// until a waiter or the player takes it.
class VWChuShi final : public VWEmployee {
public:
    explicit VWChuShi(const std::shared_ptr<EmployeeVO>& vo) : VWEmployee(vo) {}

    /// Where a waiter picks the dish up, across the stove.
    Vec2i getServPos() const { return getPosInFrontOfMe(2); }
    /// A dish is done, and no waiter is on the way.
    bool needDeliver() const { return _roleStatus == TXChuShiStatus::CSSTATUS_NEEDDELIVER && !xiaoerNoticed; }
    /// Lets the finished dish go, and is free for the next order. Null if the dish has gone meanwhile.
    VWCaiYao* deliver();

    TXChuShiStatus roleStatus() const { return _roleStatus; }

    /// A waiter has been sent for the dish.
    bool xiaoerNoticed = false;

protected:
    void validateAttr() override;
    void dailySpawn() override;
    void tick() override;
    /// Also forgets the dish in hand; the dish itself goes with the closing.
    void stopDrive() override;
    /// A chef keeps the pace at which it started work.
    void onTurboMode() override {}

private:
    void takeOverPlayerDish(VWStaticItem& stove);
    void cookNextOrder();
    void onCookFinish();

    TXChuShiStatus _roleStatus = TXChuShiStatus::CSSTATUS_READY;
    Ref<VWCaiYao> holdCaiYao;
    TaskId onCookFinishTimer = 0;
};

} // namespace lk
