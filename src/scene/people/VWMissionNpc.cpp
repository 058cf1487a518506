/*
 * Leads a visitor from the street to the door, through a few random places in the room and out
 * again. The first tick starts the walk, and from then on each arrival chooses the next one by
 * _status until the last removes the visitor.
 */
#include "scene/people/VWMissionNpc.h"

#include "foundation/GameFacade.h"
#include "foundation/config/SheetRows.h"
#include "model/MapModel.h"
#include "model/MissionModel.h"
#include "scene/DinerSceneView.h"

namespace lk {

VWMissionNpc& VWMissionNpc::create(const TXCsvMission& mission) {
    const auto [spawn, exit] = GameFacade::mMap->getEnterAndExit();
    return defaultWorldObjContainer->add<VWMissionNpc>(mission, spawn, exit);
}

// The mission is kept by reference, so its row must outlive the visitor.
VWMissionNpc::VWMissionNpc(const TXCsvMission& mission, Vec2i spawn, Vec2i exit)
    : VWPeople(mission.npcHead, mission.npcBody, TXDirection::BL, spawn), _csvMission(mission), exitPos(exit) {
    startDrive();
}

// Runs however the visitor is removed, so the mission model hears of it and no bubble is left
// behind.
void VWMissionNpc::onDestroy() {
    VWPeople::onDestroy();
    GameFacade::mMission->npcRemoved();
    GameFacade::nMissionBubbleHide.dispatch(*this);
}

void VWMissionNpc::onMissionClicked() {
    // The bubble is still handling its tap.
    constexpr double kHideDelaySeconds = 0.001;
    _timerId4BubbleHide = TXTimer::scheduleOnce(
        this, [this] { GameFacade::nMissionBubbleHide.dispatch(*this); }, kHideDelaySeconds, _timerId4BubbleHide);
    // During a stroll this uses up the remaining ones, so the next goAround() heads for the exit.
    _stepAround = MAX_STEP_AROUND;
}

void VWMissionNpc::tick() {
    // Leaving Created makes this happen once; later ticks do nothing.
    if (_status == Status::Created)
        gotoOutDoor();
}

void VWMissionNpc::onArrive() {
    switch (_status) {
    case Status::Created: break;
    case Status::WalkingToDoor: enterDiner(); break;
    case Status::Strolling: goAround(); break;
    case Status::Leaving: GameFacade::vDiner->removeMissionNpc(*this); break;
    }
}

void VWMissionNpc::gotoOutDoor() {
    _status = Status::WalkingToDoor;
    moveTo(GameFacade::mMap->getOutDoorPos());
    openBubble();
}

void VWMissionNpc::openBubble() {
    GameFacade::nMissionBubbleShow.dispatch(*this);
}

void VWMissionNpc::enterDiner() {
    _status = Status::Strolling;
    _stepAround = 0;
    goAround();
}

void VWMissionNpc::goAround() {
    // The count is compared before it is raised: calls that find 0, 1 and 2 may stroll, and the
    // one that finds 3 leaves. Having no free place in the room also ends the visit early.
    const std::optional<Vec2i> somewhere =
        _stepAround++ < MAX_STEP_AROUND ? GameFacade::mMap->getRandomInDinerPos() : std::nullopt;
    if (somewhere) {
        moveTo(*somewhere);
    } else {
        _status = Status::Leaving;
        moveTo(exitPos);
    }
}

} // namespace lk
