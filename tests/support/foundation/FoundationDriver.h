#pragma once

#include "foundation/Foundation.h"
#include "support/engine/EngineDriver.h"

namespace lk {

/// Has the registry's ConfigModel load the sheets of the platform's language, at once.
void loadRealSheets();

/// An engine with the foundation on it: the timer runs and the real sheets are loaded. No art is
/// loaded, and the save is closed until openSave().
class FoundationDriver : public EngineDriver {
public:
    explicit FoundationDriver(HeadlessPlatform::Settings settings = {});

    void openSave() { _foundation->openSave(); }
    /// A new run on the same machine, with the save closed again; writes since the last frame are
    /// lost. Whatever was built on the old run must be gone.
    void restartFoundation();

private:
    void startFoundation();

    std::optional<Foundation> _foundation;
};

} // namespace lk
