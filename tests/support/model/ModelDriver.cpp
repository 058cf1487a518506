/*
 * Plays the game's models without a scene by doing the scene's share: it prepares the level's map,
 * marks the furniture on it and starts the days. Constructing the driver builds the models and
 * loads the level maps; start() then opens the save and begins the day. kill() destroys the
 * models, restarts the foundation and builds the models anew, so start() must follow before play
 * goes on.
 */
#include "support/model/ModelDriver.h"

#include "engine/services/Assets.h"
#include "foundation/config/ConfigModel.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/GameRuleModel.h"
#include "model/MapModel.h"

namespace lk {
namespace {

void prepareLevel(int level) {
    const TXCsvLevel& row = sheets().levelDic[level];
    GameFacade::mMap->prepareMap(GameFacade::mMap->getLevelMapByResName(row.resName)->info, row);
    GameFacade::mRule->setNaixinByDifficult(row.naixinByDifficult);
}

// Both callers run this after prepareLevel(), so that the tiles are marked on the newly prepared
// map.
void markFurniture() {
    for (const auto& piece : GameFacade::mDiner->staticItemList())
        GameFacade::mMap->addObstruct(piece->tile());
}

void resumeDay() {
    if (!GameFacade::mDay->getIsYingye())
        GameFacade::mDiner->startDayCelue();
    GameFacade::mDiner->startDay();
}

} // namespace

ModelDriver::ModelDriver(HeadlessPlatform::Settings settings) : FoundationDriver(std::move(settings)) {
    createModels();
}

// Pumps the asset loads until the callback has fired, so the local flag it captures by reference
// is still alive then.
void ModelDriver::createModels() {
    _models.emplace();
    bool isLoaded = false;
    GameFacade::mMap->loadLevelMaps().onLevelMapsLoaded.addOnce(GameFacade::mMap, [&] { isLoaded = true; });
    while (!isLoaded)
        engine().assets().completeLoads();
}

void ModelDriver::start(const SavePreparation& prepare) {
    openSave();
    GameFacade::mDiner->init();
    if (prepare)
        prepare();
    Models::loadSave();
    prepareLevel(GameFacade::mDiner->getLevel());
    markFurniture();
    resumeDay();
}

void ModelDriver::kill() {
    _models.reset();
    restartFoundation();
    createModels();
}

void ModelDriver::restart() {
    step();
    kill();
    start();
}

void ModelDriver::nextDay() {
    GameFacade::mDiner->endDay();
    GameFacade::mDay->setToday(GameFacade::mDay->getToday() + 1);
    resumeDay();
}

// The old room and walls are copied first, because prepareLevel() prepares the same map model for
// the next level.
void ModelDriver::upgrade() {
    const MapModel& map = *GameFacade::mMap;
    const RectInt room = map.dinerRect();
    const MapModel::Tiles wall1 = map.wall1PosList();
    const MapModel::Tiles wall2 = map.wall2PosList();
    prepareLevel(GameFacade::mDiner->getLevel() + 1);
    GameFacade::mDiner->upgradeLevelFrom(room, wall1, wall2);
    markFurniture();
}

} // namespace lk
