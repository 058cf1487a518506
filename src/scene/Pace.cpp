#include "scene/Pace.h"

#include "engine/core/Engine.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "model/DinerModel.h"

namespace lk {

float atCurrentPace(float seconds) {
    return GameFacade::mDiner->isTurbo() ? seconds * Defines::TURBO_TIME_MULTIPLY : seconds;
}

bool hasElapsed(double since, float seconds) {
    // Thirty frames of 1/60 s must count as half a second, whichever way the sum was rounded.
    constexpr double kSlack = 1e-4;
    return engine().time() + kSlack >= since + seconds;
}

} // namespace lk
