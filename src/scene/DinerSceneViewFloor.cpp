/*
 * Keeps track of the people and dishes on the floor, finds free places for them and passes their
 * doings on to the books. Staff views are made from the model's list at opening, the others are
 * added one by one, and clearFloor() ends them together at closing. A view leaves its list before
 * it is destroyed, so a walk through the lists does not meet a dead one. Free places are not
 * stored: each search asks the views, in the order of the model's list.
 */
#include "scene/DinerSceneView.h"

#include "foundation/Defines.h"
#include "model/DinerModel.h"
#include "model/MissionModel.h"
#include "model/StatsModel.h"
#include "scene/Messages.h"
#include "scene/WaiterDispatch.h"
#include "scene/furniture/VWCaiYao.h"
#include "scene/furniture/VWStaticItem.h"
#include "scene/people/VWBaiXing.h"
#include "scene/people/VWMissionNpc.h"
#include "scene/people/VWZhangGui.h"

namespace lk {
namespace {

// The pointer to member picks the counter, so one function serves them all: with
// &StatsVO::clientCount, 4 customers become 5.
void countToday(int StatsVO::*column) {
    GameFacade::mStats->changeTodayStats([column](StatsVO& today) { ++(today.*column); });
}

} // namespace

// Staff

void DinerSceneView::placeStaff() {
    for (const auto& row : GameFacade::mDiner->employeeList()) {
        // isHired marks a newcomer who starts tomorrow, not someone already at work. Such a person
        // gets a message instead of a view, or nothing at all if dismissed before the first day.
        if (!row->isHired)
            addEmployee(row);
        else if (!row->isFired)
            toast("p0将在明日到职", row->name);
    }
}

void DinerSceneView::addEmployee(const std::shared_ptr<EmployeeVO>& row) {
    // A row for which create() gives null gets no entry, and staffOnFloor() passes over it.
    if (VWEmployee* employee = VWEmployee::create(row)) {
        // Entered before startDay(), so that the employee already counts as being on the floor
        // when the work begins.
        employeeDic[row->id] = employee;
        employee->startDay();
    }
}

void DinerSceneView::onGameDataInstantAddEmployee(const std::shared_ptr<EmployeeVO>& row) {
    // While the business is closed, the newcomer waits for the opening like everyone else.
    if (_isOpen)
        addEmployee(row);
}

void DinerSceneView::onGameDataRemoveEmployeeVO(int id) {
    // extract() takes the entry out before the view is destroyed. An id without a view, as when
    // the business is closed, does nothing.
    if (const auto entry = employeeDic.extract(id))
        entry.mapped()->destroy();
}

std::vector<VWEmployee*> DinerSceneView::staffOnFloor() const {
    std::vector<VWEmployee*> staff;
    // Walks the model's list because employeeDic is sorted by id.
    for (const auto& row : GameFacade::mDiner->employeeList())
        if (const auto found = employeeDic.find(row->id); found != employeeDic.end())
            staff.push_back(found->second.get());
    return staff;
}

// Visitors and dishes

void DinerSceneView::addBaixing(VWBaiXing& person) {
    _baixingList.emplace_back(&person);
}

void DinerSceneView::removeBaixing(VWBaiXing& person) {
    // Someone who is not in the list, like the tutorial's first customer, is still destroyed.
    std::erase(_baixingList, &person);
    person.destroy();
}

void DinerSceneView::addMissionNpc(VWMissionNpc& npc) {
    _npcList.emplace_back(&npc);
}

void DinerSceneView::removeMissionNpc(VWMissionNpc& npc) {
    std::erase(_npcList, &npc);
    npc.destroy();
}

VWCaiYao& DinerSceneView::addCaiYao(const CookItemVO& order, const Cook& cook) {
    return *_caiYaoList.emplace_back(&VWCaiYao::create(order, cook));
}

void DinerSceneView::removeCaiYao(VWCaiYao& dish) {
    std::erase(_caiYaoList, &dish);
    dish.destroy();
}

void DinerSceneView::clearFloor() {
    // The list is moved into a temporary that lives as long as the loop, so a removal or addition
    // during endDay() cannot upset the iteration.
    for (const auto& person : std::exchange(_baixingList, {})) {
        person->endDay();
        person->destroy();
    }
    GameFacade::mMission->clearHappeningMission();
    for (const auto& npc : std::exchange(_npcList, {}))
        npc->destroy();
    // The furniture outlives the closing and is only freed of its people and the player's options.
    for (const auto& [id, item] : _staticItemDic) {
        item->peopleLeave();
        item->clearPlayerOptions();
    }
    for (const auto& [id, employee] : std::exchange(employeeDic, {})) {
        employee->endDay();
        employee->destroy();
    }
    _waiters->clear();
    // The dishes go last, after the customers, the staff and the waiters' commands that deal with
    // them.
    for (const auto& dish : std::exchange(_caiYaoList, {}))
        dish->destroy();
}

// Free places

VWStaticItem* DinerSceneView::firstFree(const StaticItemList& rows) const {
    // The first unlocked row wins, so the order of the list is the preference: with the first of
    // three locked, the second is returned. Each row must have a view, or viewOf() throws.
    for (const auto& row : rows)
        if (VWStaticItem& item = viewOf(*row); !item.isLocked())
            return &item;
    return nullptr;
}

VWStaticItem* DinerSceneView::getAvailableSeat() const {
    return firstFree(GameFacade::mDiner->sortedSeatList());
}

VWStaticItem* DinerSceneView::getAvailableChufang() const {
    return firstFree(GameFacade::mDiner->cookerList());
}

VWStaticItem* DinerSceneView::getAvailableGuiTai() const {
    return firstFree(GameFacade::mDiner->checkoutList());
}

VWZhangGui* DinerSceneView::getZhangGui() const {
    VWZhangGui* best = nullptr;
    for (VWEmployee* employee : staffOnFloor()) {
        // Null for staff of any other job, who are skipped.
        auto* cashier = dynamic_cast<VWZhangGui*>(employee);
        // Strictly shorter, so the earlier cashier keeps a tie: with queues of 2, 1 and 1 the
        // second is chosen. Cashiers who are not visible are left out.
        if (cashier && cashier->isVisible() &&
            (!best || cashier->getZhangGuiBusyLevel() < best->getZhangGuiBusyLevel()))
            best = cashier;
    }
    return best;
}

// The player's own serving

VWBaiXing* DinerSceneView::clientOrDiscard(VWCaiYao& dish) {
    // When this gives null, the dish has been destroyed, and the caller must not touch it again.
    VWBaiXing* client = dish.waitingClient();
    if (!client) {
        toast("顾客已不辞而别");
        removeCaiYao(dish);
    }
    return client;
}

void DinerSceneView::playerDeliverStart(VWCaiYao& dish) {
    if (const VWBaiXing* client = clientOrDiscard(dish))
        dish.playerPutOnTable(*client, Defines::PLAYER_WHOLE_DELIVER_SEC);
}

void DinerSceneView::playerDeliverFinish(VWCaiYao& dish) {
    // The customer is looked up afresh, as they may have left while the dish was in the air. The
    // player's own constant is added to the cook's value.
    if (VWBaiXing* client = clientOrDiscard(dish))
        client->shangcai(dish, dish.cookerChuYi() + Defines::PLAYER_MINJIE, 0);
}

void DinerSceneView::playerNeedJieZhang(const VWStaticItem& counter) {
    // This only points the player to the counter; no money moves here.
    guideTo(counter, "G点击收银台");
}

// The books

void DinerSceneView::onBaixingEnter() {
    countToday(&StatsVO::clientCount);
}

void DinerSceneView::onBaixingRunAway() {
    countToday(&StatsVO::runAwayClientCount);
}

void DinerSceneView::onDelivered() {
    countToday(&StatsVO::deliveredClientCount);
}

void DinerSceneView::onBaixingJieZhang(int xiaofei) {
    // The model books cash and statistics in one call, so countToday() is not needed.
    GameFacade::mDiner->addCashWithStats(xiaofei);
}

void DinerSceneView::onPickupAddRenqi(int delta) {
    GameFacade::mDiner->addRenQi(delta);
}

} // namespace lk
