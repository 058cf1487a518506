#pragma once

#include "engine/world/SpriteNode.h"
#include "scene/camera/TXScreenRelationController.h"

namespace lk {

/// What the camera shows of a mini-game's scene, in world units about the origin.
namespace MinigameView {

inline constexpr float kHeight = 10;

float width();
/// The width as if the screen were never wider than 9:16, which leaves a board room for the HUD.
float boardWidth();

/// A picture of a game's own atlas, which is loaded when first asked for. Throws when there is none.
const Sprite* sprite(std::string_view atlasName, std::string_view spriteName);

} // namespace MinigameView

/// The picture "backdrop" of an atlas, behind everything and just large enough to cover the screen.
/// Its parent must be unscaled; what is added to it is scaled with the picture.
class MinigameBackdrop : public TXScreenRelationController {
public:
    static constexpr int kOrder = -100;

    explicit MinigameBackdrop(std::string_view atlasName);
};

} // namespace lk
