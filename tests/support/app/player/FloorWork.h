#pragma once

#include "support/app/player/Hands.h"

namespace lk {

/// What the player does in the dining room. Each function makes one move, or returns false for none.
class FloorWork {
public:
    explicit FloorWork(Hands& hands) : _hands(hands) {}

    /// Taps the middle of the tutorial's square, wherever the game has put it.
    bool followGuideSquare();
    /// Does the most pressing job of a restaurant without staff.
    bool serveByHand();
    bool collectHeart();
    bool startRush();
    /// Taps the bubble of a visitor who has come in with a mission.
    bool greetVisitor();

private:
    bool workStove();

    Hands& _hands;
};

} // namespace lk
