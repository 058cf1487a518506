#include "app/LoadingScreenController.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/graphics/Atlas.h"
#include "engine/services/Assets.h"
#include "engine/world/SpriteNode.h"

#include <climits>

namespace lk {
namespace {

constexpr const char* kAtlas = "Assets/Atlas/loading.atlas";
/// The camera size at which the art is as tall as the view.
constexpr float kDesignOrthographicSize = 5;
constexpr Vec2 kTitlePosition{0, 2.75F};
constexpr int kFrontmost = INT_MAX;

const Sprite& art(const std::string& name) {
    const Sprite* sprite = engine().assets().atlas(kAtlas).find(name);
    if (!sprite)
        throw FatalError(engine().assets().pathOf(kAtlas) + " has no picture " + name);
    return *sprite;
}

const char* titleOf(ChosenLanguage language) {
    switch (language) {
    case ChosenLanguage::chinese: return "titleZh";
    case ChosenLanguage::japanese: return "titleJa";
    default: return "titleEn";
    }
}

} // namespace

LoadingScreenController::LoadingScreenController(ChosenLanguage language)
    : _backdrop(&add<SpriteNode>(&art("backdrop"), kFrontmost)) {
    _backdrop->collider = Collider::around(_backdrop->sprite->worldBounds());
    add<SpriteNode>(&art(titleOf(language)), kFrontmost).setPosition(kTitlePosition);
    fitView();
    engine().onLateUpdate.addListener(this, &LoadingScreenController::fitView);
}

LoadingScreenController::~LoadingScreenController() {
    // Shown for a moment at the start and on coming back, the art need not be held in between.
    engine().assets().releasePictures(kAtlas);
}

void LoadingScreenController::fitView() {
    const Camera& camera = engine().world().camera();
    setPosition(camera.position());
    setScale(camera.orthographicSize / kDesignOrthographicSize);

    // On a screen wider than the backdrop it grows, and loses its top and bottom.
    const Vec2 size = _backdrop->sprite->size;
    _backdrop->setScale(std::max(1.0F, engine().screen().aspect() * size.y / size.x));
}

} // namespace lk
