#pragma once

#include "engine/core/Signal.h"

#include <map>

namespace lk {

struct Sprite;

/// Loads the tile of every floor in the furniture sheet.
class TileResModel : public Object {
public:
    /// onTilesLoaded follows.
    TileResModel& loadTileAssets();
    /// Throws for a number that no floor has.
    const Sprite& getTile(int resId) const;

    Signal<> onTilesLoaded;

private:
    void loadFrom(std::size_t nextI);

    std::vector<int> tileList;
    std::map<int, const Sprite*> tileByResIdDic;
};

} // namespace lk
