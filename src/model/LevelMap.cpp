/*
 * Reads the JSON text of a town map into a LevelMap and rejects it by throwing at the first thing
 * that does not fit. The info layer is read first, then the sprite names, and then the pictures,
 * whose sprite numbers are checked against those names. Nothing here touches shared state, so maps
 * can be parsed on other threads.
 */
#include "model/LevelMap.h"

#include <nlohmann/json.hpp>

namespace lk {
namespace {

using Json = nlohmann::json;

/// The mark of each MapTileInfoType, in the order of their values.
constexpr std::string_view kInfoMarks = ".sedwr#";
constexpr int kLastTownFunction = 6;
constexpr std::size_t kFewestCorners = 3;

// The message continues a sentence: MapModel puts the file's path and "is damaged: " in front of
// it.
void require(bool condition, const char* problem) {
    if (!condition)
        throw std::runtime_error(problem);
}

// Throws if the key is missing or its value is not an array. Looping over the Json value itself
// would quietly accept null as empty. The reference lives only as long as the document.
const Json::array_t& listAt(const Json& object, const char* key) {
    return object.at(key).get_ref<const Json::array_t&>();
}

// Takes two neighbouring numbers: in the row [4, 3.5, 2], first = 1 gives the point (3.5, 2).
Vec2 pointAt(const Json& list, std::size_t first) {
    return {list.at(first).get<float>(), list.at(first + 1).get<float>()};
}

int spriteOf(const Json& value, const LevelMap& map) {
    // Checked in 64 bits, so that a huge number cannot be cut down to an int that looks valid.
    const auto sprite = value.get<std::int64_t>();
    require(sprite >= 0 && sprite < std::ssize(map.sprites), "it refers to a sprite that it does not name");
    return static_cast<int>(sprite);
}

MapInfoLayer parseInfo(const Json& document) {
    const Json::array_t& rows = listAt(document, "info");
    // Maps are square: a size of 40 means 40 rows of 40 marks.
    require(document.at("size") == rows.size(), "its info layer has the wrong number of rows");

    MapInfoLayer info{.size = Vec2i(static_cast<int>(rows.size()))};
    for (const Json& row : rows) {
        const auto& marks = row.get_ref<const std::string&>();
        require(marks.size() == rows.size(), "a row of its info layer has the wrong length");
        for (const char mark : marks) {
            // The position of the mark is the enum value: 'd' is at 3, which is door, and 'r' at
            // 5, which is diner. Reordering either list breaks the cast below.
            const std::size_t type = kInfoMarks.find(mark);
            require(type != std::string_view::npos, "its info layer has an unknown mark");
            info.cells.push_back(static_cast<MapTileInfoType>(type));
        }
    }

    const auto has = [&](MapTileInfoType type) { return std::ranges::find(info.cells, type) != info.cells.end(); };
    require(has(MapTileInfoType::diner), "it has no restaurant");
    // MapModel::getEnterAndExit() picks from these tiles, so there must be at least one.
    require(has(MapTileInfoType::spawn) || has(MapTileInfoType::exit), "it has nowhere for people to arrive");
    return info;
}

MapBuilding parseBuilding(const Json& object, const LevelMap& map) {
    MapBuilding building{.sprite = spriteOf(object.at("sprite"), map),
                         .tile = {object.at("x").get<float>(), object.at("y").get<float>()},
                         .function = object.at("function").get<int>()};
    for (const Json& corner : listAt(object, "outline"))
        building.outline.push_back(pointAt(corner, 0));
    require(building.function >= 1 && building.function <= kLastTownFunction, "a building has an unknown function");
    require(building.outline.size() >= kFewestCorners, "a building has no outline");
    return building;
}

} // namespace

LevelMap LevelMap::parse(std::string_view json) {
    const Json document = Json::parse(json);
    // The sprite names must be in place before the loops below, because spriteOf() checks against
    // them.
    LevelMap map{.info = parseInfo(document), .sprites = document.at("sprites").get<std::vector<std::string>>()};
    for (const Json& row : listAt(document, "ground"))
        map.ground.push_back({spriteOf(row.at(0), map), pointAt(row, 1)});
    // A row is sprite, x, y, order bias and a mirror flag, where anything but 0 means mirrored.
    for (const Json& row : listAt(document, "props"))
        map.props.push_back(
            {spriteOf(row.at(0), map), pointAt(row, 1), row.at(3).get<int>(), row.at(4).get<int>() != 0});
    for (const Json& object : listAt(document, "buildings"))
        map.buildings.push_back(parseBuilding(object, map));
    return map;
}

} // namespace lk
