#pragma once

#include "engine/world/World.h"
#include "foundation/config/ChosenLanguage.h"

namespace lk {

class SpriteNode;

/// The loading art with the title in the game's language. It fills the view wherever the camera is,
/// in front of the whole world, and keeps taps from reaching what it hides.
class LoadingScreenController : public Scene {
public:
    explicit LoadingScreenController(ChosenLanguage language);
    ~LoadingScreenController() override;

private:
    void fitView();

    SpriteNode* _backdrop;
};

} // namespace lk
