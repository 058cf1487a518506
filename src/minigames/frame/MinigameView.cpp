/*
 * Measures the visible part of the scene and fetches pictures from a game's atlas. The height is
 * fixed at 10 units, so only the width varies with the screen: an aspect of 0.5 shows 5 units.
 */
#include "minigames/frame/MinigameView.h"

#include "engine/core/Engine.h"
#include "engine/graphics/Atlas.h"
#include "engine/services/Assets.h"
#include "minigames/frame/MinigameController.h"

#include <stdexcept>

namespace lk {

float MinigameView::width() {
    return engine().screen().aspect() * kHeight;
}

float MinigameView::boardWidth() {
    // At most 5.625 units, however wide the screen is.
    return std::min(width(), kHeight * 9 / 16);
}

const Sprite* MinigameView::sprite(std::string_view atlasName, std::string_view spriteName) {
    const std::string address = "Assets/Atlas/" + std::string(atlasName) + ".atlas";
    // Noted with the play, whose destructor releases the pictures of the atlases it has used.
    if (MinigameController::running)
        MinigameController::running->usesAtlas(address);
    if (const Sprite* found = engine().assets().atlas(address).find(spriteName))
        return found;
    throw std::out_of_range(address + " has no picture " + std::string(spriteName));
}

MinigameBackdrop::MinigameBackdrop(std::string_view atlasName)
    : SpriteNode(MinigameView::sprite(atlasName, "backdrop"), kOrder) {
    enableUpdate();
}

void MinigameBackdrop::update() {
    const Vec2 size = sprite->size / sprite->pixelsPerUnit;
    // The larger ratio covers both directions: a picture of 5 by 10 units on a view 7.5 wide is
    // scaled by 1.5.
    setScale(std::max(MinigameView::width() / size.x, MinigameView::kHeight / size.y));
}

} // namespace lk
