#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace lk {

/// What the restaurant did while the player was away.
struct PredictReport {
    /// The business stopped early, for `abortReason`, which is ready to show.
    bool hasAbort = false;
    std::string abortReason;
    int numSuccOrders = 0;
    int numIncomingCoins = 0;
    int passedGameDays = 0;
    int numSalary = 0;
    /// Popularity earned by quality ingredients.
    int numHappy = 0;

    /// For the log.
    [[nodiscard]] std::string toString() const;
};

/// Plays out the business missed while the game was closed: the rest of today and a few whole days,
/// order by order, through the same operations as the live game. The scene owns it.
class PredictModel : public Object {
public:
    /// Whether the time since the day was last saved earns a report. That time is kept for calcOfflineEarns().
    bool shouldCalcOfflineEarns();
    /// The same for a time away that was read from DayModel::passedMsSinceLastSave() at the moment of
    /// return, before a customer's payment could save the day again.
    bool shouldCalcOfflineEarns(std::int64_t secondsAway);

    /// Needs the day resumed, and the furniture among the map's obstacles. It leaves the restaurant open
    /// at the start of a new day, or untouched if the staff cannot run it.
    PredictReport calcOfflineEarns();
    PredictReport timeFly(std::int64_t totalGameMinutesPassed);

private:
    static PredictReport playOut(std::int64_t totalGameMinutesPassed);

    /// Seconds, despite the name.
    std::int64_t _passedMsSinceLastSave = 0;
};

} // namespace lk
