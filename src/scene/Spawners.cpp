/*
 * Puts people into the scene on two timers, one for customers and one for passers-by. Both rates
 * are read when the timers are set, so a later change in charm counts only from the next start.
 * Around a closing, countInterrupted has to run while the guests are still in the scene's list;
 * respawnInSeatClient then uses those counts up.
 */
#include "scene/Spawners.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "model/DinerModel.h"
#include "model/GameRuleModel.h"
#include "model/MapModel.h"
#include "model/MissionModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "scene/DinerSceneView.h"
#include "scene/Pace.h"
#include "scene/people/VWBaiXing.h"
#include "scene/people/VWMissionNpc.h"

namespace lk {
namespace {
/// Ticks of patience that make up for having been sent away.
constexpr int kReturningPatience = 16;
} // namespace

void Spawners::startOrRestartShuaBaixing() {
    const float clientInterval =
        atCurrentPace(GameFacade::mRule->spawnClientRate(GameFacade::mDiner->totalMeiliToday()));
    const float guokeInterval = atCurrentPace(Defines::SPAWN_GUOKE_RATE);
    shuaClientItv = TXTimer::schedule(
        this, [this] { shuaClient(); }, clientInterval, shuaClientItv);
    shuaGuokeItv = TXTimer::schedule(
        this, [this] { shuaGuoke(); }, guokeInterval, shuaGuokeItv);
    shuaClient();
    shuaGuoke();
}

void Spawners::stopShuaBaixing() {
    TXTimer::unschedule(shuaClientItv);
    TXTimer::unschedule(shuaGuokeItv);
}

void Spawners::shuaClient() {
    // Before this guide step is finished the timer brings no one. Returning guests come through
    // addClient directly and are not held back.
    if (GameFacade::mNewbeGuide->isGuideStepFinished(Defines::GUIDE_FirstClient))
        addClient();
}

void Spawners::shuaGuoke() {
    _scene.addBaixing(VWBaiXing::create(true));
    if (!GameFacade::mNewbeGuide->isUnlocked(Defines::UNLOCK_MISSION))
        return;
    if (const TXCsvMission* mission = GameFacade::mMission->tryStartMission())
        _scene.addMissionNpc(VWMissionNpc::create(*mission));
}

VWBaiXing& Spawners::addClient() {
    const int meili = GameFacade::mDiner->totalMeiliToday();
    VWBaiXing& client = VWBaiXing::create(false);
    // Without any charm, patience is worked out from the default; the spawn rate above takes the 0
    // as it is.
    client.naixin = GameFacade::mRule->clientNaili(meili == 0 ? Defines::PLAYER_MEILI : meili);
    _scene.addBaixing(client);
    return client;
}

void Spawners::countInterrupted() {
    forgetInterrupted();
    for (const auto& person : _scene.baixingList()) {
        _clientCountInSeatBeforeInterrupt += person->isInterruptSitting();
        _clientCountEnteringBeforeInterrupt += person->isInterruptEntering();
    }
}

void Spawners::forgetInterrupted() {
    _clientCountInSeatBeforeInterrupt = 0;
    _clientCountEnteringBeforeInterrupt = 0;
}

void Spawners::respawnInSeatClient() {
    // The seated first: each group comes back for as long as there are seats.
    for (const bool isInSeat : {true, false}) {
        int& count = isInSeat ? _clientCountInSeatBeforeInterrupt : _clientCountEnteringBeforeInterrupt;
        // With 3 seated, 2 entering and 4 free seats, the three sit down again, one of the two
        // gets the last seat, and the other is dropped by forgetInterrupted.
        for (; count > 0; --count) {
            VWStaticItem* seat = _scene.getAvailableSeat();
            if (!seat)
                break;
            respawnClient(*seat, isInSeat);
        }
    }
    forgetInterrupted();
}

void Spawners::respawnClient(VWStaticItem& seat, bool isInSeat) {
    VWBaiXing& client = addClient();
    client.naixin += kReturningPatience;
    // When the map offers no spot inside, someone who was entering is put straight on the seat.
    const std::optional<Vec2i> inside = isInSeat ? std::nullopt : GameFacade::mMap->getRandomInDinerPos();
    if (inside)
        client.respawnEnteringSeat(seat, *inside);
    else
        client.respawnInSeat(seat);
}

} // namespace lk
