/*
 * Loads the atlases one after another and finds sprites in them by names built from resource
 * numbers. loadSpriteAtlas starts a chain in which each finished load starts the next, and the
 * last one dispatches onSpriteAtlasLoaded. A lookup in an atlas that has not arrived throws, so
 * sprites are asked for after that signal. Animation lists are built on first request and then
 * kept.
 */
#include "foundation/loaders/SpriteResModel.h"

#include "engine/core/Engine.h"
#include "engine/graphics/Atlas.h"
#include "engine/services/Assets.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"

#include <fmt/core.h>

#include <array>

namespace lk {
namespace {

constexpr int kMaxBodyFrames = 6;
// Indexed by the value of TXPeopleAct, so both lists must keep the same order: eating is 2 and
// gives "Eating".
constexpr std::array actSpriteFrameLabel{"Stop", "Moving", "Eating", "Delivering", "Cooking", "Sitting", "Pay"};

const GameConfigVO& refs() {
    return GameFacade::mConfig->gameConfig();
}

char sideOf(TXDirection direction) {
    return SpriteResModel::isFaceTop(direction) ? 'T' : 'B';
}

} // namespace

SpriteResModel& SpriteResModel::loadSpriteAtlas() {
    refInstanceDic.clear();
    atlasList = {refs().sceneObjAtlasRef, refs().roleAtlasRef, refs().wallAtlasRef};
    loadFrom(0);
    return *this;
}

void SpriteResModel::loadFrom(std::size_t nextI) {
    engine().assets().loadAtlas(this, atlasList[nextI], [this, nextI](const Atlas& atlas) {
        refInstanceDic[atlasList[nextI]] = &atlas;
        if (nextI + 1 < atlasList.size())
            loadFrom(nextI + 1);
        else
            onSpriteAtlasLoaded.dispatch();
    });
}

const Sprite* SpriteResModel::getSprite(const std::string& atlasRef, std::string_view spriteName) const {
    return refInstanceDic.at(atlasRef)->find(spriteName);
}

const Sprite* SpriteResModel::getStaticItemFrame(int resId, TXDirection direction) const {
    // Only the view from behind has a suffix: item 12 is "12T" for TL and TR, and "12" otherwise.
    return getSprite(refs().sceneObjAtlasRef, std::to_string(resId) + (isFaceTop(direction) ? "T" : ""));
}

const Sprite* SpriteResModel::getStaticItemFrame(int resId) const {
    return getSprite(refs().sceneObjAtlasRef, std::to_string(resId));
}

const Sprite* SpriteResModel::getCaiYaoFrame(int resId) const {
    return getStaticItemFrame(resId);
}

const Sprite* SpriteResModel::getWallFrame(int resId) const {
    return getSprite(refs().wallAtlasRef, std::to_string(resId));
}

const Sprite* SpriteResModel::getHeadFrame(int resId, TXDirection direction) const {
    return getSprite(refs().roleAtlasRef, fmt::format("head{}{}", resId, sideOf(direction)));
}

bool SpriteResModel::isFaceTop(TXDirection direction) {
    return direction == TXDirection::TL || direction == TXDirection::TR;
}

const SpriteResModel::Frames& SpriteResModel::getBodyAnim(int resId, TXPeopleAct act, TXDirection direction) {
    // The key holds only the side, so TL and TR share one list. Testing isNew rather than
    // emptiness means that a body without frames is searched for only once.
    const auto [entry, isNew] = _bodyAnims.try_emplace({resId, act, isFaceTop(direction)});
    Frames& frames = entry->second;
    if (!isNew)
        return frames;
    const char* label = actSpriteFrameLabel.at(static_cast<std::size_t>(act));
    for (int frame = 0; frame < kMaxBodyFrames; ++frame) {
        // Body 12 moving towards TR starts with "body12MovingT0".
        const std::string name = fmt::format("body{}{}{}{}", resId, label, sideOf(direction), frame);
        if (const Sprite* sprite = getSprite(refs().roleAtlasRef, name))
            frames.push_back(sprite);
    }
    return frames;
}

const SpriteResModel::Frames& SpriteResModel::getHeadSmileAnim(int headId) {
    Frames& frames = _smileAnims[headId];
    if (frames.empty()) {
        // BR selects the "B" picture. Unlike in getBodyAnim, a missing sprite stays in the list as
        // null, so there are three entries either way.
        const Sprite* plain = getHeadFrame(headId, TXDirection::BR);
        frames = {plain, plain, getSprite(refs().roleAtlasRef, fmt::format("head{}X", headId))};
    }
    return frames;
}

} // namespace lk
