#pragma once

#include "support/app/player/Errands.h"

namespace lk {

/// The player's visits to the workshop, each of which ends with the business open again.
class Decorator {
public:
    Decorator(Hands& hands, Errands& errands) : _hands(hands), _errands(errands) {}

    /// Buys these rows of the furniture sheet, and puts each where the FloorPlan has it.
    void furnish(const std::vector<int>& pieceIds);
    void startEnlarging();
    void finishEnlarging();

private:
    void buyAndPlace(int pieceId);
    void leave();

    Hands& _hands;
    Errands& _errands;
};

} // namespace lk
