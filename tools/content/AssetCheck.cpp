/*
 * Compares the sheets with the sprite lists, maps and fonts, and collects what does not match as
 * problems instead of stopping at the first. Sprite names are built from the rows' numbers and
 * looked up in the sets from loadPictures(). Text is split into UTF-8 characters and tested
 * against the code points that the fonts cover. Unreadable fonts and malformed JSON are not
 * collected but throw.
 */
#include "AssetCheck.h"

#include "Codes.h"
#include "Files.h"

#include <fmt/core.h>
#include <ft2build.h>
#include <nlohmann/json.hpp>
#include FT_FREETYPE_H

#include <bit>
#include <filesystem>
#include <sstream>

namespace lk::content {
namespace {

using nlohmann::json;

/// Looks up the sprites that the game makes of a row's numbers.
class PictureCheck {
public:
    PictureCheck(const Pictures& pictures, Problems& problems) : _pictures(pictures), _problems(problems) {}

    // A missing atlas is reported like a missing sprite, once for each name looked up.
    void sprite(const Row& row, const std::string& column, const std::string& atlas, const std::string& name) {
        const auto found = _pictures.find(atlas);
        if (found == _pictures.end() || !found->second.contains(name))
            _problems.push_back(row.fault(column, fmt::format("the atlas {} has no sprite {}", atlas, name)));
    }

    void sprite(const Row& row, const std::string& column, const std::string& atlas) {
        sprite(row, column, atlas, row.text(column));
    }

    // Walls and floors have atlases of their own, and all other types are in the scene. Stoves and
    // counters need a second sprite: a resId of "pan" also asks for "panT".
    void furniture(const Row& row) {
        const int type = row.number("type");
        sprite(row, "resId", type == kWall ? "walls" : type == kFloor ? "floors" : "scene");
        if (type == kStove || type == kCounter)
            sprite(row, "resId", "scene", row.text("resId") + "T");
    }

    // Id 7 asks for head7B, head7T and head7X.
    void head(const Row& row, const std::string& column, int id) {
        for (const char view : {'B', 'T', 'X'})
            sprite(row, column, "people", fmt::format("head{}{}", id, view));
    }

    // Id 7 with the act Stop asks for body7StopB0 and body7StopT0.
    void body(const Row& row, const std::string& column, int id, std::initializer_list<const char*> acts) {
        for (const char* act : acts)
            for (const char view : {'B', 'T'})
                sprite(row, column, "people", fmt::format("body{}{}{}0", id, act, view));
    }

    // Both ranges include their last id, and one whose start lies past its end checks nothing.
    // Heads 1 to 3 make nine lookups. A fault is put on the column of the range's end.
    void townsfolk(const Row& range) {
        for (int id = range.number("param1"); id <= range.number("param2"); ++id)
            head(range, "param2", id);
        for (int id = range.number("param3"); id <= range.number("param4"); ++id)
            body(range, "param4", id, {"Stop", "Moving", "Sitting", "Eating", "Pay"});
    }

private:
    // Both belong to the caller and must outlive the check. Problems go straight into the caller's
    // list.
    const Pictures& _pictures;
    Problems& _problems;
};

// The room is as wide as the line with the most room tiles and as high as the number of lines that
// have one. Lines "rrr.", ".rr." and "...." give 3 by 2.
void checkRoom(const Row& level, const json& map, Problems& problems) {
    constexpr char kRoomTile = 'r';
    int width = 0;
    int height = 0;
    for (const auto& line : map.at("info")) {
        const auto tiles = static_cast<int>(std::ranges::count(line.get<std::string>(), kRoomTile));
        width = std::max(width, tiles);
        height += tiles > 0 ? 1 : 0;
    }
    for (const auto& [column, size] : {std::pair{"areaX", width}, std::pair{"areaY", height}})
        if (level.number(column) != size)
            problems.push_back(level.fault(column, fmt::format("the map's room has {} tiles", size)));
}

/// Takes the first character off a UTF-8 text.
std::string_view takeCharacter(std::string_view& text) {
    // The leading ones of the first byte give the length: 0xE4 is 11100100, so three bytes. ASCII
    // has none and still takes one byte, which keeps the caller's loop moving. The text must not
    // be empty.
    const auto leadingOnes = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text.front())));
    const auto character = text.substr(0, std::max<std::size_t>(leadingOnes, 1));
    text.remove_prefix(character.size());
    return character;
}

// The shift strips the length bits from the first byte, and each further byte adds six bits. For
// E4 B8 AD the code grows from 0x04 to 0x138 to 0x4E2D.
char32_t codePoint(std::string_view character) {
    char32_t code = static_cast<unsigned char>(character.front()) & (0xFFU >> character.size());
    for (const char byte : character.substr(1))
        code = code << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    return code;
}

} // namespace

// The file name without .json is the atlas name. An empty list adds no entry, so its atlas counts
// as missing.
Pictures loadPictures(const std::string& directory) {
    Pictures pictures;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().extension() == ".json")
            for (const auto& sprite : json::parse(readFile(entry.path())))
                pictures[entry.path().stem()].insert(sprite.at("name").get<std::string>());
    return pictures;
}

Problems checkPictures(const Sheets& sheets, const Pictures& pictures) {
    Problems problems;
    PictureCheck check(pictures, problems);
    for (const Row& dish : sheets.rows("caiyao")) {
        check.sprite(dish, "cookingResId", "scene");
        check.sprite(dish, "foodResId", "scene");
    }
    for (const Row& item : sheets.rows("item"))
        check.sprite(item, "id", "corepack");
    for (const Row& piece : sheets.rows("staticitem"))
        check.furniture(piece);
    for (const Row& staff : sheets.rows("rencai")) {
        check.head(staff, "head", staff.number("head"));
        check.body(staff, "body", staff.number("body"), {"Stop", "Moving", "Cooking", "Delivering"});
    }
    for (const Row& mission : sheets.rows("mission")) {
        check.head(mission, "npcHead", mission.number("npcHead"));
        check.body(mission, "npcBody", mission.number("npcBody"), {"Stop", "Moving"});
    }
    // The result of find() is used untested, so both rows must exist.
    for (const char* range : {"npcMRange", "npcFRange"})
        check.townsfolk(*sheets.find("coef", range));
    return problems;
}

// This list is kept by hand: a name that the game starts to draw goes unchecked until it is added.
Problems checkNamedPictures(const Pictures& pictures) {
    std::map<std::string, std::vector<std::string>> wanted{
        {"scene", {"highlight", "arrowTL", "arrowTR", "arrowBL", "arrowBR", "sparkle"}},
        {"loading", {"backdrop", "titleEn", "titleZh", "titleJa"}},
        {"corepack", {"eNoShiCai", "eAngry1", "eHungry", "eNoSeat", "eHappy1", "eHappy2", "eHappy3"}},
        {"video", {"backdrop", "ring", "close"}},
        {"icon", {"icon"}},
        {"connect3", {"board", "topStrip", "bottomStrip", "link", "missile", "burst", "sparkles"}},
        {"blockshift", {"rack", "bench", "hover", "flash", "spark"}},
        {"tappyplane", {"plane", "propeller", "puff", "star", "flash", "floor", "roof", "floorDepths", "roofDepths"}},
        {"qieqiele", {"cleaver"}},
        {"killmole", {}},
        {"fanfanle", {}}};
    constexpr int kGemColours = 6;
    constexpr int kGemEffects = 6;
    // Adds fuwenGem1 to fuwenGem6 and shuxiao_1 to shuxiao_6. The effects below are padded to two
    // digits, as in gemType01.
    for (int n = 1; n <= kGemColours; ++n)
        for (const char* prefix : {"fuwenGem", "shuxiao_"})
            wanted["connect3"].push_back(fmt::format("{}{}", prefix, n));
    for (int n = 1; n <= kGemEffects; ++n)
        wanted["connect3"].push_back(fmt::format("gemType{:02}", n));
    for (const char* scene : {"connect3", "blockshift", "tappyplane", "killmole", "fanfanle", "qieqiele"})
        wanted[scene].emplace_back("backdrop");

    Problems problems;
    for (const auto& [atlas, names] : wanted) {
        const auto found = pictures.find(atlas);
        for (const auto& name : names)
            if (found == pictures.end() || !found->second.contains(name))
                problems.push_back(
                    fmt::format("content/art/{}: the game draws a sprite {}, which is missing", atlas, name));
    }
    return problems;
}

Problems checkMaps(const Sheets& sheets, const std::string& directory) {
    Problems problems;
    for (const Row& level : sheets.rows("level")) {
        const auto file = fmt::format("{}/{}.json", directory, level.text("resName"));
        // A missing map becomes a fault on its row, and the other levels are still checked.
        if (std::filesystem::exists(file))
            checkRoom(level, json::parse(readFile(file)), problems);
        else
            problems.push_back(level.fault("resName", "there is no such map"));
    }
    return problems;
}

// Collects the union of the fonts' characters, so a character counts as covered when one font has
// it.
FontCoverage::FontCoverage(const std::vector<std::string>& fontFiles) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0)
        throw std::runtime_error("FreeType does not start");
    // The library takes its faces with it.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library(opened, FT_Done_FreeType);
    for (const auto& file : fontFiles) {
        FT_Face face = nullptr;
        if (FT_New_Face(opened, file.c_str(), 0, &face) != 0)
            throw std::runtime_error(file + ": cannot be read as a font");
        FT_UInt glyph = 0;
        // FreeType ends the walk through the character map with glyph 0, not with a code of 0.
        for (auto code = FT_Get_First_Char(face, &glyph); glyph != 0; code = FT_Get_Next_Char(face, code, &glyph))
            _characters.insert(static_cast<char32_t>(code));
    }
}

// Characters are returned as often as they occur, in text order, so the result can go straight
// into a message.
std::string FontCoverage::missingFrom(std::string_view text) const {
    std::string missing;
    while (!text.empty()) {
        const auto character = takeCharacter(text);
        const char32_t code = codePoint(character);
        if (code >= U' ' && !_characters.contains(code))
            missing += character;
    }
    return missing;
}

// Goes through all cells, ids and numbers included, and makes at most one problem for each cell.
Problems checkGlyphs(const Sheets& sheets, const FontCoverage& fonts) {
    Problems problems;
    for (const auto& [name, rows] : sheets.byName)
        for (const Row& row : rows)
            for (const auto& [column, text] : row.cells)
                if (const auto missing = fonts.missingFrom(text); !missing.empty())
                    problems.push_back(row.fault(column, "no font has " + missing));
    return problems;
}

Problems checkGlyphs(const std::string& file, const FontCoverage& fonts) {
    Problems problems;
    std::istringstream lines(readFile(file));
    int lineNumber = 0;
    // getline() drops the newline, and a carriage return is below the space, so neither needs a
    // glyph.
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        if (const auto missing = fonts.missingFrom(line); !missing.empty())
            problems.push_back(fmt::format("{}:{}: no font has {}", file, lineNumber, missing));
    }
    return problems;
}

} // namespace lk::content
