/*
 * Loads the town maps of the levels and turns one of them into the grid that people walk on. Files
 * are fetched one after another while the fetched ones are parsed on other threads, and
 * onLevelMapsLoaded fires once they are all stored. prepareMap() then sets up the obstacles,
 * arrival tiles, restaurant, door and walls. The shared path finder asks this model about
 * obstacles, so it serves one prepared map at a time. validateInDinerPoses() must run before a
 * random place in the restaurant can be picked.
 */
#include "model/MapModel.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/services/Assets.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"

#include <optional>

namespace lk {

MapModel::~MapModel() {
    // The path finder outlives this model and holds a callback that captures it, so the callback
    // must go first.
    TXPathFinder::getSharedInstance().SetObsProvider({});
}

MapModel& MapModel::loadLevelMaps() {
    levelMapByResNameDic.clear();
    // Futures from std::async wait when destroyed, so this blocks until parses still running have
    // ended.
    _reading.clear();
    _nextI = 0;
    for (const TXCsvLevel& level : sheets().levelList) {
        // Levels may share a map, which is then loaded once. The list is not emptied, and this
        // test also keeps a repeated call from adding names again.
        if (std::ranges::find(toLoadList, level.resName) == toLoadList.end())
            toLoadList.push_back(level.resName);
    }
    loadNextLevelMap();
    return *this;
}

void MapModel::loadNextLevelMap() {
    const std::string address = GameFacade::mConfig->gameConfig().levelMapAssetPrefix + toLoadList.at(_nextI) + ".json";
    engine().assets().loadBytes(this, address, [this, address](std::string_view json) {
        // Each map is read beside the loading of the next; all are in place before the signal.
        _reading.push_back({address, std::async(std::launch::async, [this, json = std::string(json)] {
                                // The task owns a copy of the text, because the view may not
                                // outlive the callback.
                                const std::lock_guard reader(_readers);
                                return LevelMap::parse(json);
                            })});
        if (++_nextI < toLoadList.size()) {
            loadNextLevelMap();
        } else {
            storeReadMaps();
            onLevelMapsLoaded.dispatch();
        }
    });
}

// Files are fetched strictly in turn, so entry i of the readings belongs to name i of toLoadList.
void MapModel::storeReadMaps() {
    std::vector<Reading> reading = std::exchange(_reading, {});
    std::optional<std::string> firstError;
    for (std::size_t index = 0; index < reading.size(); ++index) {
        Reading& read = reading[index];
        try {
            // get() waits for the parse and rethrows what it threw. The loop goes on after a
            // failure, so the sound maps are still stored, and only the first error is reported.
            levelMapByResNameDic[toLoadList[index]] = read.map.get();
        } catch (const std::exception& error) {
            if (!firstError)
                firstError = engine().assets().pathOf(read.address) + " is damaged: " + error.what();
        }
    }
    if (firstError)
        throw FatalError(*firstError);
}

const LevelMap* MapModel::getLevelMapByResName(std::string_view resName) const {
    const auto found = levelMapByResNameDic.find(resName);
    return found == levelMapByResNameDic.end() ? nullptr : &found->second;
}

// The order matters: setting the size wipes the obstacles, the info layer then marks its own and
// finds the restaurant's origin, and the door and walls need that origin, the walls also the
// level's width and height.
void MapModel::prepareMap(const MapInfoLayer& info, const TXCsvLevel& level) {
    setMapSize(info.size.x, info.size.y);
    readInfoLayer(info);
    _dinerRect.width = level.areaX;
    _dinerRect.height = level.areaY;
    _door = _dinerRect.min() + Vec2i(Defines::MAP_DOOR_OFFSET_FROM_DINER_X, Defines::MAP_DOOR_OFFSET_FROM_DINER_Y);
    raiseWalls();
}

void MapModel::setMapSize(int numXCols, int numYRows) {
    _numXCols = numXCols;
    _numYRows = numYRows;
    clearObstruct();
    TXPathFinder& pathFinder = TXPathFinder::getSharedInstance();
    pathFinder.SetMapSize(numXCols, numYRows);
    // The finder gets a callback and not a copy of the grid, so that it can ask for the current
    // obstacles.
    pathFinder.SetObsProvider([this](int x, int y) { return isObs(x, y); });
}

void MapModel::readInfoLayer(const MapInfoLayer& info) {
    spawnPosList.clear();
    std::optional<Vec2i> origin;
    for (int x = 0; x < _numXCols; ++x) {
        for (int y = 0; y < _numYRows; ++y) {
            const MapTileInfoType type = info.at(x, y);
            // Both marks feed one list, so a map with only one of the two kinds still has
            // entrances and exits.
            if (type == MapTileInfoType::spawn || type == MapTileInfoType::exit)
                spawnPosList.emplace_back(x, y);
            else if (type == MapTileInfoType::obs)
                addObstruct(x, y);
            else if (type == MapTileInfoType::diner && !origin)
                origin.emplace(x, y);
        }
    }
    // People may leave wherever they may arrive.
    exitPosList = spawnPosList;
    _dinerRect = origin ? RectInt{origin->x, origin->y} : RectInt{};
}

// The walls stand just outside the restaurant: for an origin of (5, 6) and a size of 4 by 3, one
// runs from (5, 9) to (8, 9) and the other from (9, 6) to (9, 8).
void MapModel::raiseWalls() {
    _wall1PosList.clear();
    _wall2PosList.clear();
    for (int x = _dinerRect.xMin(); x < _dinerRect.xMax(); ++x)
        addObstruct(_wall1PosList.emplace_back(x, _dinerRect.yMax()));
    for (int y = _dinerRect.yMin(); y < _dinerRect.yMax(); ++y)
        addObstruct(_wall2PosList.emplace_back(_dinerRect.xMax(), y));
}

MapModel::Tiles MapModel::dinerTiles() const {
    Tiles tiles;
    for (int y = _dinerRect.yMin(); y < _dinerRect.yMax(); ++y)
        for (int x = _dinerRect.xMin(); x < _dinerRect.xMax(); ++x)
            tiles.emplace_back(x, y);
    return tiles;
}

Rect MapModel::contentRect() const {
    // The rows of diamond tiles overlap by half: a 20 by 20 map spans 39 steps each way. The
    // rectangle is centred on x = 0 and starts at y = 0.
    const auto steps = static_cast<float>(_numXCols + _numYRows - 1);
    const float contentW = steps * Defines::TX_TILEMAP_X_STEP;
    const float contentH = steps * Defines::TX_TILEMAP_Y_STEP;
    return {-contentW / 2, 0, contentW, contentH};
}

// The two picks are independent, so a customer may leave by the tile they came from.
std::pair<Vec2i, Vec2i> MapModel::getEnterAndExit() const {
    return {engine().random().pick(spawnPosList), engine().random().pick(exitPosList)};
}

void MapModel::validateInDinerPoses() {
    _inDinerPosList.clear();
    // Flood fill from the restaurant tile level with the door, so tiles cut off by obstacles are
    // left out. Run it again after obstacles change. The first tile is listed without an obstacle
    // check.
    Tiles stack{{_door.x - Defines::MAP_DOOR_OFFSET_FROM_DINER_X, _door.y}};
    while (!stack.empty()) {
        const Vec2i tile = stack.back();
        stack.pop_back();
        // A tile can be pushed by several neighbours before it is visited; this keeps it in the
        // list once, so random picks stay even, and ends the loop.
        if (std::ranges::find(_inDinerPosList, tile) != _inDinerPosList.end())
            continue;
        _inDinerPosList.push_back(tile);
        for (const Vec2i step : {Vec2i(0, 1), Vec2i(0, -1), Vec2i(1, 0), Vec2i(-1, 0)}) {
            if (_dinerRect.contains(tile + step) && !isObs(tile + step))
                stack.push_back(tile + step);
        }
    }
}

std::optional<Vec2i> MapModel::getRandomInDinerPos() const {
    if (_inDinerPosList.empty())
        return std::nullopt;
    return engine().random().pick(_inDinerPosList);
}

void MapModel::setObstruct(int x, int y, bool isObstacle) {
    // Tiles off the grid are ignored, which matters when a wall of a restaurant at the edge falls
    // outside the map.
    if (isOnGrid(x, y))
        obsMap[calcTileKey(x, y)] = isObstacle;
}

void MapModel::clearObstruct() {
    // Also resizes the grid, so the column and row counts must be set before. The cast makes the
    // product 64-bit where size_t is.
    obsMap.assign(static_cast<std::size_t>(_numXCols) * _numYRows, false);
}

Path MapModel::find(int sx, int sy, int tx, int ty) const {
    return TXPathFinder::getSharedInstance().Find(sx, sy, tx, ty);
}

Path MapModel::findNear(int sx, int sy, int tx, int ty, int distance) const {
    return TXPathFinder::getSharedInstance().FindNear(sx, sy, tx, ty, distance);
}

} // namespace lk
