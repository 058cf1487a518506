#pragma once

#include "engine/core/Object.h"

#include <cstdint>

namespace lk {

/// Every balance formula of the game, tuned by the coefficient sheet and worked out in single precision.
/// The attributes are minjie (agility), jisuan (arithmetic), chuyi (cooking) and meili (charm);
/// naixin is a customer's patience, in ticks.
class GameRuleModel : public Object {
public:
    /// The patience that the current level starts each stage of a meal from.
    [[nodiscard]] int naixinByDifficult() const { return _naixinByDifficult; }
    void setNaixinByDifficult(int naixin) { _naixinByDifficult = naixin; }

    /// Seconds for a waiter's step, shortened in turbo mode.
    [[nodiscard]] float xiaoerMoveStepDuration(int minjie) const;
    [[nodiscard]] int xiaoerOrderingTick(int minjie) const;
    [[nodiscard]] int xiaoerDeliverTick(int minjie) const;
    /// Seconds to cook a dish.
    [[nodiscard]] float chushiCookTime(int chuyi) const;
    /// Ticks to settle a bill.
    [[nodiscard]] int getJisuanTick(int jisuan) const;

    /// The patience of a new customer.
    [[nodiscard]] int clientNaili(int meili) const;
    /// Patience gained when the order is taken.
    [[nodiscard]] int clientOrderingNaixinPlus(int minjie) const;
    /// Patience gained when the dish arrives.
    [[nodiscard]] int clientReceiveFoodNaixinPlus(int minjie) const;
    /// The mood, from 1 to 3, that service of this skill puts a customer in.
    [[nodiscard]] int clientServedHappyLevel(int jiqiao) const;
    /// Seconds between customers, for the greeters' total charm.
    [[nodiscard]] float spawnClientRate(int meili) const;

    /// The wage that someone with these attributes expects.
    [[nodiscard]] int calcQiWangXinZi(int minjie, int chuyi, int meili, int jisuan) const;
    /// What a day at this wage does to loyalty: +1, 0 or -1. Equipment does not raise expectations.
    [[nodiscard]] int calcXiangxinliPlus(int minjie, int chuyi, int meili, int jisuan, int xinzi, int equipCsvId) const;

    /// Gems to skip a wait.
    [[nodiscard]] int cdTimeToGem(std::int64_t cdTimeSeconds) const;

private:
    int _naixinByDifficult = 0;
};

} // namespace lk
