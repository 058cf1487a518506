/*
 * Turns the level's map and the model's furniture rows into views, and marks or frees the obstacle
 * tile of each piece that is added or deleted. setLevel() prepares the map model first, because
 * the room's rectangle, floor tiles and wall lines are read from it afterwards. Furniture views
 * are found by row id, while the walls form one list that is rebuilt as a whole. For the tutorial,
 * hideDiner() empties the finished room and stops time; createDiner() then brings the same views
 * back on a staggered timetable.
 */
#include "scene/DinerSceneView.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Tween.h"
#include "engine/world/World.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "model/DinerModel.h"
#include "model/GameRuleModel.h"
#include "model/MapModel.h"
#include "scene/camera/CamController.h"
#include "scene/decoration/DecorationMode.h"
#include "scene/decoration/VWWall.h"
#include "scene/furniture/VWStaticItem.h"
#include "scene/town/LevelMapView.h"

#include <algorithm>

namespace lk {
namespace {

// The first morning's timetable, in seconds.
constexpr double kFloorTileInterval = 0.01;
constexpr double kPieceInterval = 0.08;
constexpr double kFurnitureStart = 0.4;
// Time resumes at this moment whatever is still growing: the tenth piece of furniture only starts
// at 0.4 + 0.08 * 9 = 1.12 s.
constexpr double kOpeningTime = 1;
constexpr float kWallGrowth = 0.3F;
constexpr float kFurnitureGrowth = 0.4F;
constexpr float kEnclosureFade = 1;

/// Column by column, as the first morning lays the floor.
std::vector<Vec2i> roomTiles() {
    std::vector<Vec2i> tiles = GameFacade::mMap->dinerTiles();
    // The stable sort compares x alone, so tiles of one column keep the order in which the model
    // lists them.
    std::ranges::stable_sort(tiles, {}, [](Vec2i tile) { return tile.x; });
    return tiles;
}

void growAfter(double delay, VWWorldObj& piece, float seconds) {
    constexpr float kSeedScale = 0.01F;
    // The piece is hidden as well as shrunk, or a tiny copy of it would stand in the room until
    // its turn comes.
    piece.setVisible(false);
    piece.setScale(kSeedScale);
    const auto grow = [&piece, seconds] {
        piece.setVisible(true);
        tween(&piece).scaleTo(1, seconds);
    };
    TXTimer::scheduleOnce(&piece, grow, delay);
}

} // namespace

void DinerSceneView::setLevel(int level) {
    // Levels below 1 use the row of level 1.
    const TXCsvLevel& row = sheets().levelDic[std::max(level, 1)];
    const LevelMap* map = GameFacade::mMap->getLevelMapByResName(row.resName);
    if (!map)
        throw FatalError("There is no map named " + row.resName);

    // The old view goes only after the new map was found, so a missing map throws while the room
    // is still standing.
    if (_vLevelMap)
        _vLevelMap->destroy();
    // Must run before dinerRect() is read for the new view.
    GameFacade::mMap->prepareMap(map->info, row);
    _vLevelMap = &engine().world().root().add<LevelMapView>(*map, GameFacade::mMap->dinerRect());
    GameFacade::mRule->setNaixinByDifficult(row.naixinByDifficult);
}

void DinerSceneView::addStaticItems() {
    for (const auto& row : GameFacade::mDiner->staticItemList())
        addStaticItem(row);
}

void DinerSceneView::upgradeLevel() {
    _decoration->deselectStaticItems();

    const MapModel& map = *GameFacade::mMap;
    // Copies, not references: setLevel() prepares the same model for the larger room, and
    // upgradeLevelFrom() still needs the old outline.
    const RectInt oldRoom = map.dinerRect();
    const MapModel::Tiles oldWall1 = map.wall1PosList();
    const MapModel::Tiles oldWall2 = map.wall2PosList();
    setLevel(GameFacade::mDiner->getLevel() + 1);
    // The dictionary is emptied before the views are destroyed, so no lookup can meet a dying one.
    // addStaticItems() fills it again from the upgraded model.
    for (const auto& [id, item] : std::exchange(_staticItemDic, {}))
        item->destroy();
    GameFacade::mDiner->upgradeLevelFrom(oldRoom, oldWall1, oldWall2);

    makeAllFloors();
    makeAllWalls();
    addStaticItems();
    _decoration->makeStaticItemsEditMode();
    _camController->focusAtCenter(true);
}

// Floor, walls and furniture

void DinerSceneView::makeFloor(Vec2i tile) {
    _vLevelMap->setFloor(tile, sheets().staticitemDic[GameFacade::mDiner->getCsvIdForFloor(tile.x, tile.y)].resId);
}

void DinerSceneView::makeAllFloors() {
    for (const Vec2i tile : roomTiles())
        makeFloor(tile);
}

void DinerSceneView::makeAllWalls() {
    // Clearing the old walls first lets this be called again after an upgrade without doubling
    // them.
    for (const auto& wall : std::exchange(_wallsList, {}))
        wall->destroy();
    const auto raise = [this](const MapModel::Tiles& line, TXDirection direction) {
        for (const Vec2i tile : line)
            _wallsList.emplace_back(
                &VWWall::create(tile, direction, GameFacade::mDiner->getCsvIdForWall(tile.x, tile.y)));
    };
    // The order here is also the order in which createDiner() grows the walls: the first line
    // completely, then the second.
    raise(GameFacade::mMap->wall1PosList(), TXDirection::BR);
    raise(GameFacade::mMap->wall2PosList(), TXDirection::BL);
}

VWStaticItem& DinerSceneView::addStaticItem(const std::shared_ptr<StaticItemVO>& row) {
    VWStaticItem& item = VWStaticItem::create(row);
    // The id must not be in use by another view, as the entry would simply be overwritten.
    _staticItemDic[row->id] = &item;
    GameFacade::mMap->addObstruct(row->tile());
    return item;
}

void DinerSceneView::delStaticItem(VWStaticItem& item) {
    // Tile and id are read from the row while the view still exists; the tile must be the one that
    // was marked.
    GameFacade::mMap->removeObstruct(item.vo()->tile());
    _staticItemDic.erase(item.vo()->id);
    item.destroy();
}

VWStaticItem& DinerSceneView::viewOf(const StaticItemVO& row) const {
    // A row without a view makes at() throw std::out_of_range.
    return *_staticItemDic.at(row.id);
}

// The first morning

void DinerSceneView::hideDiner() {
    _camController->rise();
    VWWorldObj::defaultWorldObjContainer->setActive(false);
    // Only the view loses its floor; the model keeps it, and createDiner() lays it again from
    // there.
    _vLevelMap->clearFloor();
    _vLevelMap->enclosure().setAlpha(0);
    setTimePaused(true);
}

void DinerSceneView::createDiner() {
    // A second call ends here, or two timetables would run over the same pieces.
    if (std::exchange(_isCreatingDiner, true))
        return;
    VWWorldObj::defaultWorldObjContainer->setActive(true);

    for (int i = 0; const Vec2i tile : roomTiles())
        TXTimer::scheduleOnce(
            this, [this, tile] { makeFloor(tile); }, kFloorTileInterval * i++);
    // Wall number i starts at 0.08 * i, so the sixth wall and the first piece of furniture both
    // start at 0.4 s.
    for (int i = 0; const auto& wall : _wallsList)
        growAfter(kPieceInterval * i++, *wall, kWallGrowth);
    for (int i = 0; const auto& [id, item] : _staticItemDic)
        growAfter(kFurnitureStart + kPieceInterval * i++, *item, kFurnitureGrowth);
    tween(&_vLevelMap->enclosure()).fadeTo(1, kEnclosureFade);

    _camController->dive();
    TXTimer::scheduleOnce(
        this, [this] { setTimePaused(false); }, kOpeningTime);
}

} // namespace lk
