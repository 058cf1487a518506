#pragma once

#include "support/app/player/Hands.h"

namespace lk {

/// Deals with the windows that open unasked: reads them at a person's speed, goes along with whoever
/// speaks, and turns down the consent question and every video.
class Reader {
public:
    explicit Reader(Hands& hands) : _hands(hands) {}

    /// Answers or closes the topmost window; false when none is open.
    bool answerWindow();
    void answerAllWindows();

private:
    Hands& _hands;
};

} // namespace lk
