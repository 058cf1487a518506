/*
 * Matches waiting jobs with idle waiters. Waiters are reported through xiaoErReady, and each tick
 * looks for one job of each kind, picks the waiter with the shortest path and takes it off the
 * list. Jobs are not queued here: one that finds no waiter is simply looked up again at the next
 * tick.
 */
#include "scene/WaiterDispatch.h"

#include "foundation/GameFacade.h"
#include "model/DinerModel.h"
#include "model/MapModel.h"
#include "scene/DinerSceneView.h"
#include "scene/furniture/VWStaticItem.h"
#include "scene/people/VWBaiXing.h"
#include "scene/people/VWChuShi.h"
#include "scene/people/VWXiaoEr.h"

namespace lk {

void WaiterDispatch::xiaoErReady(VWXiaoEr& waiter) {
    if (std::find(readyXiaoErList.begin(), readyXiaoErList.end(), &waiter) == readyXiaoErList.end())
        readyXiaoErList.emplace_back(&waiter);
}

void WaiterDispatch::tickCommandXiaoEr() {
    // Waiters that are gone read as null and must go first, since the search below dereferences
    // every entry.
    std::erase_if(readyXiaoErList, [](const Ref<VWXiaoEr>& waiter) { return !waiter; });

    if (VWChuShi* chef = getNeedDeliverChuShi())
        if (VWXiaoEr* waiter = findNearestReadyXiaoEr(chef->getServPos(), 0))
            takeReady(*waiter).beginServeChushi(*chef);

    if (VWStaticItem* stove = getNeedDeliverChuFang())
        if (VWXiaoEr* waiter = findNearestReadyXiaoEr(stove->getPosBehindMe(1), 0))
            takeReady(*waiter).beginServeChuFang(*stove);

    if (VWBaiXing* client = getNeedOrderClient())
        if (VWXiaoEr* waiter = findNearestReadyXiaoEr(client->getServPos(), kTableReach))
            takeReady(*waiter).beginServeOrderClient(*client);
}

VWXiaoEr& WaiterDispatch::takeReady(VWXiaoEr& waiter) {
    // Off the list before the job begins, so that the next kind of job in this tick cannot pick
    // the same waiter.
    std::erase(readyXiaoErList, &waiter);
    return waiter;
}

VWChuShi* WaiterDispatch::getNeedDeliverChuShi() const {
    for (VWEmployee* employee : _scene.staffOnFloor())
        if (auto* chef = dynamic_cast<VWChuShi*>(employee); chef && chef->needDeliver())
            return chef;
    return nullptr;
}

VWStaticItem* WaiterDispatch::getNeedDeliverChuFang() const {
    for (const auto& row : GameFacade::mDiner->cookerList())
        if (VWStaticItem& stove = _scene.viewOf(*row); stove.needDeliver())
            return &stove;
    return nullptr;
}

VWBaiXing* WaiterDispatch::getNeedOrderClient() const {
    for (const auto& person : _scene.baixingList())
        if (person->isClientAndWaitOrder())
            return person.get();
    return nullptr;
}

VWXiaoEr* WaiterDispatch::findNearestReadyXiaoEr(Vec2i target, int distance) const {
    VWXiaoEr* nearest = nullptr;
    std::size_t fewestSteps = 0;
    for (const auto& waiter : readyXiaoErList) {
        const Vec2i from = waiter->tilePos();
        const std::size_t steps = GameFacade::mMap->findNear(from.x, from.y, target.x, target.y, distance).size();
        // An empty path rules a waiter out. With paths of 0, 5, 3 and 3 steps the third waiter is
        // chosen, as an equal length does not replace the earlier one.
        if (steps > 0 && (!nearest || steps < fewestSteps)) {
            nearest = waiter.get();
            fewestSteps = steps;
        }
    }
    return nearest;
}

} // namespace lk
