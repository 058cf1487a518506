#pragma once

#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/loaders/SpriteResModel.h"

namespace lk {

/// A picture of the scene atlas by its name; null when there is none.
inline const Sprite* sceneSprite(std::string_view name) {
    return GameFacade::mSpriteRes->getSprite(GameFacade::mConfig->gameConfig().sceneObjAtlasRef, name);
}

} // namespace lk
