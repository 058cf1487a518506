#pragma once

#include "support/engine/EngineDriver.h"

#include <vector>

namespace lk {

class UIFFCardLi;
class UIMoleSlot;

// Players with human limits, who act through the pointer only. Each starts at the game's welcome and
// plays until the play has its result, or `isEnough` says so.

using StopCondition = std::function<bool()>;

/// Sees the plane a quarter of a second late, misjudges its speed and the stars' height, and moves the
/// finger ten times a second at most.
void flyLikeAPerson(EngineDriver& game, const StopCondition& isEnough = {});
/// Notices a mole after a quarter of a second, takes as long again to reach it, and misses one in eight.
void whackLikeAPerson(EngineDriver& game, const StopCondition& isEnough = {});
/// Keeps only the six cards seen last in mind, misplaces one in six of those, and thinks before each tap.
void pairLikeAPerson(EngineDriver& game, const StopCondition& isEnough = {});

std::vector<UIMoleSlot*> moleHoles(const EngineDriver& game);
std::vector<UIFFCardLi*> dealtCards(const EngineDriver& game);

} // namespace lk
