#pragma once

#include <functional>

namespace lk {

/// Rewrites the rows of a new game before the models load them: one of the functions here, one of
/// DinerStarterDataHelper's, or a test's own.
using SavePreparation = std::function<void()>;

/// The first morning with the tutorial over and one employee for each job.
SavePreparation tutorialOver();

/// The tutorial over, and a restaurant of this level with as many seats as fit, laid out by the rules of
/// decoration mode, a stove for each chef and a counter for each cashier. It has as many staff as its
/// level, but at least four, and plenty of coins and stock. Level 25 has 60 seats.
SavePreparation furnishedRestaurant(int level);

/// Leaves a prepared save in the engine's data folder, for a game that has not been started yet.
void writePreparedSave(const SavePreparation& prepare);

} // namespace lk
