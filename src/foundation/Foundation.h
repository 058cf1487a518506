#pragma once

#include "foundation/Registered.h"
#include "foundation/time/TXTimer.h"

namespace lk {

class ConfigModel;
class Database;
class FguiResModel;
class PlayerSettingsModel;
class SpriteResModel;
class TileResModel;

/// The lowest layer of one run of the game: the timer, the sheets, the loaders and the save, each in
/// its GameFacade slot. Made first and destroyed last, it leaves no static changed behind it.
class Foundation {
public:
    Foundation();
    ~Foundation();

    /// Fills GameFacade::mDbManager, making a save from the template if there is none.
    void openSave();

private:
    TXTimer _timer;
    Registered<ConfigModel> _config;
    Registered<SpriteResModel> _spriteRes;
    Registered<TileResModel> _tileRes;
    Registered<FguiResModel> _guiRes;
    Registered<PlayerSettingsModel> _playerSettings;
    std::unique_ptr<Database> _database;
};

} // namespace lk
