/*
 * Builds the staff member that fits today's job and gives all jobs the same start of day, pace and
 * placing. startDay() leaves the place to dailySpawn() of the job's class, and visibility carries
 * the result back.
 */
#include "scene/people/VWEmployee.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "model/EmployeeVO.h"
#include "model/GameRuleModel.h"
#include "scene/furniture/VWStaticItem.h"
#include "scene/people/VWChuShi.h"
#include "scene/people/VWXiaoEr.h"
#include "scene/people/VWYingBin.h"
#include "scene/people/VWZhangGui.h"

namespace lk {

VWEmployee* VWEmployee::create(const std::shared_ptr<EmployeeVO>& vo) {
    switch (vo->typeToday) {
    case Defines::ETYPE_XiaoEr: return &defaultWorldObjContainer->add<VWXiaoEr>(vo);
    case Defines::ETYPE_ZhangGui: return &defaultWorldObjContainer->add<VWZhangGui>(vo);
    case Defines::ETYPE_ChuShi: return &defaultWorldObjContainer->add<VWChuShi>(vo);
    case Defines::ETYPE_YingBin: return &defaultWorldObjContainer->add<VWYingBin>(vo);
    default: return nullptr;
    }
}

VWEmployee::VWEmployee(const std::shared_ptr<EmployeeVO>& vo)
    : VWPeople(vo->head, vo->body, TXDirection::BR, {0, 0}), _vo(vo) {}

void VWEmployee::startDay() {
    validateAttr();
    // takeStation() hides whoever finds no station, and the test that follows then keeps the ticks
    // from starting. The attributes are reset first, as dailySpawn() may already set a new status.
    dailySpawn();
    if (isVisible())
        startDrive();
}

std::string VWEmployee::getPeopleName() const {
    return _vo->name;
}

// Replaces the common walking pace with one that follows from the employee's minjie.
float VWEmployee::moveDuration() const {
    return GameFacade::mRule->xiaoerMoveStepDuration(_vo->minjie);
}

void VWEmployee::standBy(Vec2i tile) {
    setTilePos(tile);
    setDirAct(TXDirection::BL, TXPeopleAct::stop);
}

bool VWEmployee::takeStation(VWStaticItem* station) {
    setVisible(station != nullptr);
    if (!station)
        return false;
    setTilePos(station->getPosInFrontOfMe(1));
    // The inverse of the station's direction turns the employee, who stands on the tile in front,
    // back towards it.
    setDirAct(station->getInverseDirection(), TXPeopleAct::stop);
    station->hereICome(*this);
    return true;
}

} // namespace lk
