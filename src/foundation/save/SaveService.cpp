#include "foundation/save/SaveService.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/services/Assets.h"
#include "engine/services/Files.h"
#include "foundation/GameFacade.h"

#include <array>
#include <cstdio>

namespace lk {
namespace {

/// Oldest first. All have the same tables, so an upgrade has nothing to change.
constexpr std::array<std::string_view, 3> kVersions{"20160503", "20160618", "20230207"};

/// The copy is opened before it takes the save's name, so that a damaged template never becomes a save.
void makeFromTemplate(const std::string& path) {
    const std::string source = engine().assets().pathOf(std::string("Assets/database/") + SaveService::kFileName);
    const std::string trial = path + ".trial";
    const std::string bytes = readFile(source);
    writeFileAtomically(trial, bytes);
    try {
        Database(trial).all<DbSaveInfo>();
    } catch (const FatalError&) {
        std::remove(trial.c_str());
        throw FatalError(source + " is damaged");
    }
    // The log of a save that was deleted must not be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm"})
        std::remove((path + suffix).c_str());
    // Only read, the tried copy is the template as it was written; so it becomes the save itself.
    if (std::rename(trial.c_str(), path.c_str()) != 0) {
        std::remove(trial.c_str());
        writeFileAtomically(path, bytes);
    }
}

} // namespace

std::unique_ptr<Database> SaveService::open() {
    const std::string path = engine().platform().dataFolder() + "/" + kFileName;
    if (!fileExists(path))
        makeFromTemplate(path);
    return std::make_unique<Database>(path);
}

void SaveService::prepare() {
    const auto info = GameFacade::mDbManager->first<DbSaveInfo>();
    if (!info)
        logError("错误的数据库模板,程序被篡改");
    else if (info->version != kVersions.back())
        upgradeStructure(info->version);
}

void SaveService::upgradeStructure(std::string_view fromVersion) {
    if (std::ranges::find(kVersions, fromVersion) == kVersions.end())
        logError("SaveService/upgradeStructure 升级不成功，尝试升级后版本为" + std::string(fromVersion));
}

} // namespace lk
