/*
 * Supplies two functions that start-up passes down to the package loader and the notification
 * service, which thereby get bindings and model facts without including the classes behind them.
 */
#include "app/Wiring.h"

#include "foundation/GameFacade.h"
#include "foundation/services/TXNotificationService.h"
#include "minigames/Minigames.h"
#include "model/CdModel.h"
#include "model/DinerModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "ui/corepackBinder.h"

namespace lk {

void bindPackages() {
    corepackBinder::BindAll();
    Minigames::bindPackages();
}

// Reads the models afresh at each call, so the result is a snapshot; the cooldown, tutorial and
// diner models must be registered by then.
ReminderFacts gatherReminderFacts() {
    const CdModel& cooldowns = *GameFacade::mCd;
    return {
        .isTutorialFinished = GameFacade::mNewbeGuide->isAllGuideFinished(),
        .level = GameFacade::mDiner->getLevel(),
        .qualityShiCaiCdEnd = cooldowns.getCdEndTime(CdModel::CD_QUALITY_SHICAI),
        .trainCdEnd = cooldowns.getCdEndTime(CdModel::CD_TRAIN_EMPLOYEE),
        .specialEquipCdEnd = cooldowns.getCdEndTime(CdModel::CD_SPECIAL_EQUIP),
        .levelUpgradeCdEnd = cooldowns.getCdEndTime(CdModel::CD_LEVEL_UPGRADE),
    };
}

} // namespace lk
