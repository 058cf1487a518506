#pragma once

#include "engine/core/Signal.h"
#include "foundation/math/TXPathFinder.h"
#include "model/LevelMap.h"

#include <future>
#include <map>
#include <optional>
#include <semaphore>
#include <utility>

namespace lk {

struct TXCsvLevel;

/// The ground that the restaurant stands on: the maps of all levels, and for the current one its
/// room, door, walls and obstacles, and the paths between them.
class MapModel : public Object {
public:
    using Tiles = std::vector<Vec2i>;

    ~MapModel() override;

    /// Loads the map of every level, one after the other, then dispatches onLevelMapsLoaded.
    MapModel& loadLevelMaps();
    /// Null if no level has a map of that name.
    [[nodiscard]] const LevelMap* getLevelMapByResName(std::string_view resName) const;

    /// Makes this the current map, without any furniture among its obstacles.
    void prepareMap(const MapInfoLayer& info, const TXCsvLevel& level);
    void setMapSize(int numXCols, int numYRows);

    [[nodiscard]] int numXCols() const { return _numXCols; }
    [[nodiscard]] int numYRows() const { return _numYRows; }
    [[nodiscard]] int centerTileX() const { return _numXCols / 2; }
    [[nodiscard]] int centerTileY() const { return _numYRows / 2; }
    /// The drawn area, in world units.
    [[nodiscard]] Rect contentRect() const;
    /// The restaurant's floor, in tiles.
    [[nodiscard]] const RectInt& dinerRect() const { return _dinerRect; }
    /// The tiles of the restaurant's floor, row by row from the least y, each row from the least x.
    [[nodiscard]] Tiles dinerTiles() const;
    [[nodiscard]] int doorTileX() const { return _door.x; }
    [[nodiscard]] int doorTileY() const { return _door.y; }
    [[nodiscard]] Vec2i getOutDoorPos() const { return _door; }
    /// The wall along the greatest y, and the one along the greatest x.
    [[nodiscard]] const Tiles& wall1PosList() const { return _wall1PosList; }
    [[nodiscard]] const Tiles& wall2PosList() const { return _wall2PosList; }

    /// A random tile to arrive at and a random one to leave by.
    [[nodiscard]] std::pair<Vec2i, Vec2i> getEnterAndExit() const;

    /// Finds the tiles of the room that can be walked to from the door.
    void validateInDinerPoses();
    [[nodiscard]] const Tiles& inDinerPosList() const { return _inDinerPosList; }
    /// None before the first day's start, when the room's tiles are not yet known.
    [[nodiscard]] std::optional<Vec2i> getRandomInDinerPos() const;

    /// Everything outside the grid is an obstacle.
    [[nodiscard]] bool isObs(int x, int y) const { return !isOnGrid(x, y) || obsMap[calcTileKey(x, y)]; }
    [[nodiscard]] bool isObs(Vec2i tile) const { return isObs(tile.x, tile.y); }
    void addObstruct(int x, int y) { setObstruct(x, y, true); }
    void addObstruct(Vec2i tile) { addObstruct(tile.x, tile.y); }
    void addObstruct(Vec2 position) { addObstruct(Vec2i(position)); }
    void removeObstruct(int x, int y) { setObstruct(x, y, false); }
    void removeObstruct(Vec2i tile) { removeObstruct(tile.x, tile.y); }
    void removeObstruct(Vec2 position) { removeObstruct(Vec2i(position)); }
    void clearObstruct();

    /// The steps after the start, up to the target; empty if it cannot be reached.
    [[nodiscard]] Path find(int sx, int sy, int tx, int ty) const;
    /// The same, up to the first tile within `distance` of the target.
    [[nodiscard]] Path findNear(int sx, int sy, int tx, int ty, int distance) const;

    Signal<> onLevelMapsLoaded;

private:
    void loadNextLevelMap();
    void readInfoLayer(const MapInfoLayer& info);
    void raiseWalls();
    void setObstruct(int x, int y, bool isObstacle);
    [[nodiscard]] bool isOnGrid(int x, int y) const { return x >= 0 && x < _numXCols && y >= 0 && y < _numYRows; }
    [[nodiscard]] int calcTileKey(int x, int y) const { return y + x * _numYRows; }

    int _numXCols = 0;
    int _numYRows = 0;
    RectInt _dinerRect;
    Vec2i _door{};
    Tiles _wall1PosList;
    Tiles _wall2PosList;
    Tiles spawnPosList;
    Tiles exitPosList;
    Tiles _inDinerPosList;
    std::vector<std::uint8_t> obsMap;

    std::vector<std::string> toLoadList;
    std::size_t _nextI = 0;
    std::map<std::string, LevelMap, std::less<>> levelMapByResNameDic;

    /// A loaded map that is being read on a thread of its own.
    struct Reading {
        std::string address;
        std::future<LevelMap> map;
    };

    void storeReadMaps();

    /// A few at a time: more would take turns with the main thread.
    struct Readers : std::counting_semaphore<> {
        Readers() : std::counting_semaphore<>(kReadersAtOnce) {}
        void lock() { acquire(); }
        void unlock() { release(); }
    };
    static constexpr int kReadersAtOnce = 3;

    Readers _readers;
    std::vector<Reading> _reading;
};

} // namespace lk
