#include "foundation/loaders/TileResModel.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/graphics/Atlas.h"
#include "engine/services/Assets.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"

namespace lk {

TileResModel& TileResModel::loadTileAssets() {
    for (const TXCsvStaticitem& row : sheets().staticitemList)
        if (row.type == Defines::STATICITEM_TYPE_FLOOR)
            tileList.push_back(row.resId);
    if (tileList.empty())
        throw FatalError(engine().assets().pathOf(GameFacade::mConfig->chosenConfigRef()) + " has no floors");
    loadFrom(0);
    return *this;
}

void TileResModel::loadFrom(std::size_t nextI) {
    const int resId = tileList[nextI];
    const std::string address =
        GameFacade::mConfig->gameConfig().mapTilesAssetPrefix + std::to_string(resId) + ".asset";
    // Most floors are only ever shown in the shop's list, so the display makes its copy of a tile when
    // it is first drawn, a moment's work for one this small.
    engine().assets().loadAtlas(
        this, address,
        [this, nextI, resId](const Atlas& atlas) {
            if (atlas.sprites().size() != 1)
                throw std::runtime_error("it does not hold one tile");
            tileByResIdDic[resId] = &atlas.sprites().begin()->second;
            if (nextI + 1 < tileList.size())
                loadFrom(nextI + 1);
            else
                onTilesLoaded.dispatch();
        },
        Assets::Drawn::later);
}

const Sprite& TileResModel::getTile(int resId) const {
    const auto found = tileByResIdDic.find(resId);
    if (found == tileByResIdDic.end())
        throw std::out_of_range("there is no floor tile " + std::to_string(resId));
    return *found->second;
}

} // namespace lk
