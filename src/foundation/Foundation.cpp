/*
 * Ties the lowest layer's parts to their registry slots: the Registered members handle their own,
 * while the player and the database, which are not held that way, are set and cleared by hand.
 */
#include "foundation/Foundation.h"

#include "foundation/GameFacade.h"
#include "foundation/PlayerModel.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/loaders/FguiResModel.h"
#include "foundation/loaders/SpriteResModel.h"
#include "foundation/loaders/TileResModel.h"
#include "foundation/save/SaveService.h"
#include "foundation/services/PlayerSettingsModel.h"
#include "foundation/services/SfxService.h"
#include "foundation/time/IdService.h"

namespace lk {

Foundation::Foundation()
    : _config(GameFacade::mConfig), _spriteRes(GameFacade::mSpriteRes), _tileRes(GameFacade::mTileRes),
      _guiRes(GameFacade::mGuiRes), _playerSettings(GameFacade::mPlayerSettings) {
    GameFacade::mPlayer = &PlayerModel::getInstance();
}

Foundation::~Foundation() {
    // This body runs before the members are destroyed, so the slot is null before _database goes,
    // while the sheets and loaders are still there.
    GameFacade::mDbManager = nullptr;
    GameFacade::mPlayer = nullptr;
    SfxService::reset();
    IdService::reset();
}

void Foundation::openSave() {
    _database = SaveService::open();
    GameFacade::mDbManager = _database.get();
}

} // namespace lk
