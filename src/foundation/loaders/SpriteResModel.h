#pragma once

#include "engine/core/Signal.h"
#include "foundation/loaders/TXPeopleAct.h"
#include "foundation/math/TXDirection.h"

#include <map>
#include <string>
#include <tuple>

namespace lk {

class Atlas;
struct Sprite;

/// Loads the atlases of furniture, people and walls, and hands out their sprites by resource number.
/// A sprite that does not exist is null, for which nothing is drawn.
class SpriteResModel : public Object {
public:
    using Frames = std::vector<const Sprite*>;

    /// onSpriteAtlasLoaded follows.
    SpriteResModel& loadSpriteAtlas();

    /// `atlasRef` is one of GameConfigVO's.
    const Sprite* getSprite(const std::string& atlasRef, std::string_view spriteName) const;
    const Sprite* getStaticItemFrame(int resId, TXDirection direction) const;
    const Sprite* getStaticItemFrame(int resId) const;
    const Sprite* getCaiYaoFrame(int resId) const;
    const Sprite* getWallFrame(int resId) const;
    const Sprite* getHeadFrame(int resId, TXDirection direction) const;
    /// Whether it is seen from behind.
    static bool isFaceTop(TXDirection direction);

    // The lists last as long as this model.
    /// Those of the act's frames that exist, in order.
    const Frames& getBodyAnim(int resId, TXPeopleAct act, TXDirection direction);
    /// The plain face twice, then the smile.
    const Frames& getHeadSmileAnim(int headId);

    Signal<> onSpriteAtlasLoaded;

private:
    void loadFrom(std::size_t nextI);

    std::vector<std::string> atlasList;
    std::map<std::string, const Atlas*> refInstanceDic;
    std::map<std::tuple<int, TXPeopleAct, bool>, Frames> _bodyAnims;
    std::map<int, Frames> _smileAnims;
};

} // namespace lk
