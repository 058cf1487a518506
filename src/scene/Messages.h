#pragma once

#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"

namespace lk {

/// Shows the text of a key briefly, over everything.
inline void toast(std::string_view key) {
    GameFacade::nRtAlertLabel.dispatch(localized(key));
}

template <class... Args>
void toast(std::string_view key, const Args&... args) {
    GameFacade::nRtAlertLabel.dispatch(localizedFormat(key, args...));
}

/// Adds the text of a key to the running log.
template <class... Args>
void logLine(std::string_view key, const Args&... args) {
    GameFacade::nRtOut.dispatch(localizedFormat(key, args...));
}

} // namespace lk
