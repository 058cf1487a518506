// prepared-save FOLDER LEVEL
//
// Leaves in FOLDER, as the data folder of a game that has never run there, a furnished restaurant of
// that level with the tutorial over and the consent question answered, for scripts/bench-window.

#include "support/app/GameDriver.h"
#include "support/model/PreparedSaves.h"

#include <fmt/core.h>

#include <charconv>

int main(int argc, char** argv) {
    int level = 0;
    if (argc != 3 || std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), level).ec != std::errc{}) {
        fmt::print(stderr, "usage: prepared-save FOLDER LEVEL\n");
        return 2;
    }
    try {
        lk::GameDriver game({.dataFolder = argv[1]}, lk::furnishedRestaurant(level));
        game.quit();
        return game.takeErrors().empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
