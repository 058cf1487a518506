#pragma once

#include "engine/services/Database.h"

namespace lk {

/// The save's version row. The template carries it; the game never writes it.
struct DbSaveInfo {
    int id = 0;
    std::string version;

    static constexpr const char* kTable = "DbSaveInfo";
    void columns(Columns& c) { c("id", id)("version", version); }
};

/// Finds the player's save and checks its version.
class SaveService {
public:
    /// The name of the template and of the working save.
    static constexpr const char* kFileName = "diner.bytes";

    /// Opens the save in the data folder, which is made from the template only when there is none.
    static std::unique_ptr<Database> open();
    /// Checks the version row of the registry's database. A missing or unknown one is only logged.
    static void prepare();

private:
    static void upgradeStructure(std::string_view fromVersion);
};

} // namespace lk
