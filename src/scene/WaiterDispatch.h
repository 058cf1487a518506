#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace lk {

class DinerSceneView;
class VWBaiXing;
class VWChuShi;
class VWStaticItem;
class VWXiaoEr;

/// Sends idle waiters to work. Each game minute it gives out at most one job of each kind, to whoever
/// is nearest: a chef's finished dish, then one of the player's, then an order to take.
class WaiterDispatch {
public:
    /// A waiter serves a table from this many tiles away.
    static constexpr int kTableReach = 1;

    explicit WaiterDispatch(DinerSceneView& scene) : _scene(scene) {}

    /// A waiter has nothing to do. Saying so again changes nothing.
    void xiaoErReady(VWXiaoEr& waiter);
    void tickCommandXiaoEr();
    void clear() { readyXiaoErList.clear(); }

private:
    VWChuShi* getNeedDeliverChuShi() const;
    VWStaticItem* getNeedDeliverChuFang() const;
    VWBaiXing* getNeedOrderClient() const;
    /// The ready waiter with the shortest way there; null when none can get there.
    VWXiaoEr* findNearestReadyXiaoEr(Vec2i target, int distance) const;
    /// Takes a waiter off the list, for the job it is about to be given.
    VWXiaoEr& takeReady(VWXiaoEr& waiter);

    DinerSceneView& _scene;
    /// In the order of reporting, which settles ties.
    std::vector<Ref<VWXiaoEr>> readyXiaoErList;
};

} // namespace lk
