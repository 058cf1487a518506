#include "scene/people/VWZhangGui.h"

#include "foundation/GameFacade.h"
#include "model/EmployeeVO.h"
#include "model/GameRuleModel.h"
#include "scene/DinerSceneView.h"
#include "scene/furniture/VWStaticItem.h"
#include "scene/people/CheckoutLine.h"
#include "scene/people/VWBaiXing.h"

namespace lk {

void VWZhangGui::dailySpawn() {
    VWStaticItem* counter = GameFacade::vDiner->getAvailableGuiTai();
    if (!takeStation(counter))
        return;
    _clientQueue = counter->handOverJieZhangClientQueue();
    counter->clearPlayerOptions();
    lineUp();
}

void VWZhangGui::callZhangGuiServe(VWBaiXing& client) {
    _clientQueue.emplace_back(&client);
    lineUp();
}

void VWZhangGui::lineUp() const {
    const Vec2i till = getZhangGuiServPos();
    lk::lineUp(_targetClient, _clientQueue, till, getPosInFrontOfMe(3) - till);
}

void VWZhangGui::tick() {
    if (_targetClient) {
        if (++_delaidTime >= _jisuanTime)
            finishCounting();
    } else if (!_clientQueue.empty()) {
        beginCounting();
    }
}

void VWZhangGui::beginCounting() {
    _targetClient = _clientQueue.front();
    _clientQueue.pop_front();
    _jisuanTime = GameFacade::mRule->getJisuanTick(vo().jisuan);
    _delaidTime = 0;
    setAct(PeopleAct::cooking);
}

void VWZhangGui::finishCounting() {
    setAct(PeopleAct::stop);
    if (VWBaiXing* client = std::exchange(_targetClient, nullptr).get())
        client->jiezhangFinish();
    lineUp();
}

} // namespace lk
