/*
 * Puts the foundation on the engine and loads the sheets, both at first and after a restart.
 */
#include "support/foundation/FoundationDriver.h"

#include "engine/services/Assets.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"

namespace lk {

void loadRealSheets() {
    GameFacade::mConfig->init({}, determineLanguage(engine().platform().language())).LoadCsvConfigFromAAS();
    // Finishes the pending loads now, so the sheets are there on return.
    engine().assets().completeLoads();
}

FoundationDriver::FoundationDriver(HeadlessPlatform::Settings settings) : EngineDriver(std::move(settings)) {
    startFoundation();
}

void FoundationDriver::restartFoundation() {
    // The foundation goes before the engine under it is replaced.
    _foundation.reset();
    restartEngine();
    startFoundation();
}

void FoundationDriver::startFoundation() {
    _foundation.emplace();
    loadRealSheets();
}

} // namespace lk
