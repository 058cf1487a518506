/*
 * Opens the game in a window; the controller comes from a callback because its constructor needs
 * `engine()`.
 */
#include "app/GameMainController.h"
#include "engine/sdl/Windowed.h"

int main() {
    return lk::runWindowed({
        .name = "lantern-kitchen",
        .title = "Lantern Kitchen",
        .start = [] { return std::make_unique<lk::GameMainController>(); },
    });
}
