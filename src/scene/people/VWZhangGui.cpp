/*
 * Settles bills one by one: a tick with nobody at the till takes the front of the queue, and later
 * ticks count until the bill is done. The customer being served is held in targetClient, outside
 * the queue, and lineUp() places both. The line is arranged anew when someone joins and when a
 * bill is finished.
 */
#include "scene/people/VWZhangGui.h"

#include "foundation/GameFacade.h"
#include "model/EmployeeVO.h"
#include "model/GameRuleModel.h"
#include "scene/DinerSceneView.h"
#include "scene/furniture/VWStaticItem.h"
#include "scene/people/CheckoutLine.h"
#include "scene/people/VWBaiXing.h"

namespace lk {

void VWZhangGui::validateAttr() {
    clientQueue.clear();
    m_roleStatus = TXZhangGuiStatus::kZStatusReady;
}

void VWZhangGui::dailySpawn() {
    VWStaticItem* counter = GameFacade::vDiner->getAvailableGuiTai();
    if (!takeStation(counter))
        return;
    // Customers who queued at the counter before the cashier came are kept, in the queue handed
    // over.
    clientQueue = counter->handOverJieZhangClientQueue();
    counter->clearPlayerOptions();
    lineUp();
}

void VWZhangGui::callZhangGuiServe(VWBaiXing& client) {
    clientQueue.emplace_back(&client);
    lineUp();
}

void VWZhangGui::lineUp() const {
    const Vec2i till = getZhangGuiServPos();
    // The difference is a single tile leading away from the counter: facing +x from (5,5), the
    // till is (7,5) and the step (1,0).
    lk::lineUp(targetClient, clientQueue, till, getPosInFrontOfMe(3) - till);
}

void VWZhangGui::tick() {
    if (m_roleStatus == TXZhangGuiStatus::kZStatusJisuan) {
        if (++delaidTime >= jisuanTime)
            finishCounting();
    } else if (!clientQueue.empty()) {
        beginCounting();
    }
}

void VWZhangGui::beginCounting() {
    targetClient = clientQueue.front();
    clientQueue.pop_front();
    jisuanTime = GameFacade::mRule->getJisuanTick(vo().jisuan);
    delaidTime = 0;
    m_roleStatus = TXZhangGuiStatus::kZStatusJisuan;
    setAct(TXPeopleAct::cooking);
}

void VWZhangGui::finishCounting() {
    m_roleStatus = TXZhangGuiStatus::kZStatusReady;
    setAct(TXPeopleAct::stop);
    // The customer may have gone while the bill was counted. Emptying targetClient first keeps
    // them out of the new line.
    if (VWBaiXing* client = std::exchange(targetClient, nullptr).get())
        client->jiezhangFinish();
    lineUp();
}

} // namespace lk
