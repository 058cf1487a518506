#pragma once

#include "model/CookItemVO.h"
#include "scene/people/VWPeople.h"

namespace lk {

class VWCaiYao;
class VWStaticItem;
class VWZhangGui;

/// A customer's visit, in order. A passer-by goes from MoveToResturant straight to Leaving.
enum class TXCustomerStatus {
    kCStatusReady = 1,
    kCStatusMoveToResturant,
    kCStatusWillEnter, ///< at the door, until a greeter or the player invites it in
    kCStatusMoveToSeat,
    kCStatusWaitOrder,
    kCStatusOrdering,
    kCStatusWaitFood,
    kCStatusReceiveFood,
    kCStatusEating,
    kCStatusWaitCheckout, ///< walking to the counter
    kCStatusCheckout,
    kCStatusLeaving,
};

/// One of the townsfolk (baixing): a customer, or a passer-by (guoke) who only walks past the door.
/// A customer's satisfaction (manyidu) falls from 5 to 0 as its waiting uses up its patience (naixin).
class VWBaiXing final : public VWPeople, public CookCustomer {
public:
    static constexpr int kFullSatisfaction = 5;

    enum class Kind { Client, Guoke, FirstClient };
    struct Looks {
        int head = 0;
        int body = 0;
    };

    /// Someone who comes down the street.
    static VWBaiXing& create(bool isGuoke);
    /// The tutorial's customer, who appears at the door and never runs away.
    static VWBaiXing& createFirstClient();
    VWBaiXing(Kind kind, Looks looks, Vec2i spawn, Vec2i exit);

    // A customer who was interrupted by a closing comes back, at its seat or on the way there.
    void respawnInSeat(VWStaticItem& seat);
    void respawnEnteringSeat(VWStaticItem& seat, Vec2i tile);

    /// Chooses a dish. `jiqiao` is the skill of whoever takes the order.
    std::shared_ptr<CaiYaoVO> ordering(int jiqiao);
    /// Is served with the skill `minjie`, and starts eating `delay` ticks later.
    void shangcai(VWCaiYao& dish, int minjie, int delay);
    /// Pays and leaves.
    void jiezhangFinish();
    /// The business closes: whoever has been served pays now.
    void endDay();

    TXCustomerStatus roleStatus() const { return _customerStatus; }
    bool isGuoke() const { return _kind == Kind::Guoke; }
    bool isFirstClient() const { return _kind == Kind::FirstClient; }
    bool isInterruptSitting() const;
    bool isInterruptEntering() const;
    /// Wants to order, and no waiter is on the way.
    bool isClientAndWaitOrder() const;
    /// At the door, until a greeter or the player invites it in.
    bool isClientAndWillEnter() const { return _customerStatus == TXCustomerStatus::kCStatusWillEnter; }
    bool isClientAndWaitFood() const { return _customerStatus == TXCustomerStatus::kCStatusWaitFood; }
    /// At the counter, paying.
    bool isClientAndCheckout() const { return _customerStatus == TXCustomerStatus::kCStatusCheckout; }
    /// The tile of its table.
    Vec2i getServPos() const { return getPosInFrontOfMe(1); }

    int getManYiDu() const { return manYiDu; }
    /// The patience left, from 1 (or 100) down; below 0 for someone who cannot run away.
    float getNaixinPercent() const;
    float getNaixinPercent100() const { return getNaixinPercent() * 100; }

    /// "[Client:name]" or "[GuoKe:name]", for the trace.
    std::string ToString() const;
    std::string getPeopleName() const override { return _baixingName; }
    std::string customerName() const override { return _baixingName; }
    bool isLeaving() const override { return _customerStatus == TXCustomerStatus::kCStatusLeaving; }

    /// Patience, in ticks.
    int naixin = 25;
    /// A waiter has been sent to take the order.
    bool xiaoerNoticed = false;

protected:
    void tick() override;
    void onArrive() override;
    void onPointerClick(const PointerEvent&) override;
    void onDestroy() override;

private:
    bool isBetween(TXCustomerStatus first, TXCustomerStatus last) const;
    void guokeTick();
    void customerTick();
    void walkToDoor();
    void waitAtDoor();
    void cStatusGoEnter();
    void takeSeat(VWStaticItem& seat);
    void sitDown();
    void askToOrder();
    void orderFromPlayer();
    void startEating();
    void finishEating();
    bool walkToCheckout();
    void queueToPay();
    void freeSeat();
    void leave();

    // VWBaiXingMood.cpp
    void updateManyidu();
    void loseTemper();
    void showServedMood(int jiqiao);
    void showPaidMood();
    void praise();
    void criticize();
    void giveRenqi();

    Kind _kind;
    std::string _baixingName;
    TXCustomerStatus _customerStatus = TXCustomerStatus::kCStatusReady;
    Vec2i _exitPos;

    Ref<VWStaticItem> mySeat;
    Ref<VWCaiYao> holdCaiYao;
    /// The cashier to pay, or for want of one the counter at which the player serves.
    Ref<VWZhangGui> zhangGui;
    Ref<VWStaticItem> guiTai;
    /// The bill.
    int _xiaofei = 0;
    int manYiDu = kFullSatisfaction;

    // In ticks.
    int fadaiTime = 0; ///< to hesitate at the door
    int didFadaiTime = 0;
    int shangcaiDelay = 0;
    int didDelay = 0;   ///< spent receiving the dish, or eating it
    int waitedTime = 0; ///< counted against the patience
    int watedFoodTime = 0;
};

} // namespace lk
