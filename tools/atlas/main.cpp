/*
 * Reads a sprite list, turns it into drawings and writes the files that the command asks for.
 * Whole atlases go through cached() with the list's text as key, and parsing and packing are left
 * to its callback. Failures travel as exceptions to main(), which prints them and sets the exit
 * code.
 */
#include "Cache.h"
#include "Image.h"
#include "Packer.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace lk::packer {
namespace {

constexpr const char* kUsage = R"(Rasterises a sprite list of draw_art.py.

    pack-atlas LIST atlas FILE      one atlas of all its sprites
    pack-atlas LIST ui-atlas FILE   the same, for pictures drawn at about their own size
    pack-atlas LIST tiles FOLDER    an atlas NAME.asset for each sprite
    pack-atlas LIST icon FILE       the sprite "icon" as a PNG
)";
constexpr Vec2i kIconSize{256, 256};

// The braces fill Drawing by position, so their order must follow its fields. A missing key
// throws.
std::vector<Drawing> parseList(std::string_view list) {
    const auto toVec2 = [](const nlohmann::json& pair) {
        return Vec2(pair.at(0).get<float>(), pair.at(1).get<float>());
    };
    std::vector<Drawing> drawings;
    for (const auto& entry : nlohmann::json::parse(list))
        drawings.push_back({entry.at("name"), entry.at("svg"), toVec2(entry.at("size")), toVec2(entry.at("pivot")),
                            entry.at("pixelsPerUnit"), entry.at("density"), entry.at("slices")});
    return drawings;
}

std::string renderIcon(const std::vector<Drawing>& drawings) {
    const auto icon = std::ranges::find(drawings, "icon", &Drawing::name);
    if (icon == drawings.end())
        throw std::runtime_error("no sprite is named icon");
    return renderPng(icon->svg, icon->size, kIconSize);
}

// Tiles bypass the cache for whole atlases, but packAtlas() still goes through the one for
// pictures.
void run(const std::string& list, std::string_view command, const std::filesystem::path& target) {
    if (command == "atlas" || command == "ui-atlas") {
        const bool isDrawnAtOwnSize = command == "ui-atlas";
        // The kind goes into the cache's name because the list alone does not tell the two forms
        // apart.
        writeAtomically(target, cached(isDrawnAtOwnSize ? "ui-atlases" : "atlases", list,
                                       [&] { return packAtlas(parseList(list), isDrawnAtOwnSize); }));
    } else if (command == "tiles")
        for (const Drawing& drawing : parseList(list))
            writeAtomically(target / (drawing.name + ".asset"), packAtlas({&drawing, 1}));
    else if (command == "icon")
        writeAtomically(target, renderIcon(parseList(list)));
    else
        throw std::runtime_error("unknown command " + std::string(command));
}

} // namespace
} // namespace lk::packer

int main(int argc, char** argv) {
    using namespace lk::packer;
    // Exit code 2 means wrong usage and 1 a failed run.
    if (argc != 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        run(readBytes(argv[1]), argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
}
