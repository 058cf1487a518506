/*
 * Turns staff attributes into durations, patience, moods, wages and gem prices. Most formulas read
 * a row of the coefficient sheet by id and go through linear() or linearFloor(), so a change to
 * those two shifts many of them at once. The only state kept is the patience base of the current
 * level, which must be set before the patience formulas mean anything.
 */
#include "model/GameRuleModel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "model/DinerModel.h"
#include "model/EmployeeVO.h"
#include "model/EquipModel.h"
#include "model/Saturate.h"

namespace lk {
namespace {

constexpr int kContentSkill = 75;
constexpr int kDelightedSkill = 90;
constexpr float kSpawnSecondsWithoutCharm = 13.441F;
constexpr float kShortestSpawnSeconds = 0.5F;

const TXCsvCoef& coef(std::string_view id) {
    return sheets().coefDic[id];
}

// Both sides become floats before the division, so 3 / 2 is 1.5 and not 1.
float ratio(std::int64_t a, int b) {
    return static_cast<float>(a) / static_cast<float>(b);
}

/// The form that most formulas share: param1 / param2 × attribute + param3.
float linear(const TXCsvCoef& row, int attribute) {
    return ratio(row.param1, row.param2) * static_cast<float>(attribute) + static_cast<float>(row.param3);
}

// Rounds towards minus infinity, so 2.7 becomes 2 and -2.5 becomes -3. A result outside the range
// of int is clamped.
int linearFloor(const TXCsvCoef& row, int attribute) {
    return saturate(std::llrint(std::floor(linear(row, attribute))));
}

} // namespace

float GameRuleModel::xiaoerMoveStepDuration(int minjie) const {
    const TXCsvCoef& row = coef("moveStepDurationByMinJie");
    // The constant term is itself a fraction here, so linear() does not fit. With parameters -1,
    // 100, 1 and 2, an agility of 20 gives -0.2 + 0.5 = 0.3 seconds.
    const float seconds = ratio(row.param1, row.param2) * static_cast<float>(minjie) + ratio(row.param3, row.param4);
    return GameFacade::mDiner->isTurbo() ? seconds * Defines::TURBO_TIME_MULTIPLY : seconds;
}

int GameRuleModel::xiaoerOrderingTick(int minjie) const {
    return linearFloor(coef("xiaoerOrderingTick"), minjie);
}

int GameRuleModel::xiaoerDeliverTick(int minjie) const {
    return linearFloor(coef("xiaoerDeliverTick"), minjie);
}

float GameRuleModel::chushiCookTime(int chuyi) const {
    return linear(coef("chushiCookTime"), chuyi);
}

int GameRuleModel::getJisuanTick(int jisuan) const {
    // However good the arithmetic, a bill takes at least one tick.
    return std::max(1, linearFloor(coef("jieSuanTick"), jisuan));
}

int GameRuleModel::clientNaili(int meili) const {
    const TXCsvCoef& row = coef("clientEnterNaixin");
    // param4 is the ceiling of the sum: a base of 30 plus 25 under a ceiling of 50 gives 50. The
    // two gains below have no such ceiling.
    return std::min(row.param4, _naixinByDifficult + linearFloor(row, meili));
}

int GameRuleModel::clientOrderingNaixinPlus(int minjie) const {
    return _naixinByDifficult + linearFloor(coef("clientOrderingNaixinPlus"), minjie);
}

int GameRuleModel::clientReceiveFoodNaixinPlus(int minjie) const {
    return _naixinByDifficult + linearFloor(coef("clientReceiveFoodNaixinPlus"), minjie);
}

int GameRuleModel::clientServedHappyLevel(int jiqiao) const {
    // The limits are inclusive: 74 gives 1, 75 gives 2 and 90 gives 3.
    if (jiqiao >= kDelightedSkill)
        return 3;
    return jiqiao >= kContentSkill ? 2 : 1;
}

float GameRuleModel::spawnClientRate(int meili) const {
    // Keeps zero and negative charm out of the division below.
    if (meili < 1)
        return kSpawnSecondsWithoutCharm;
    // A longer time means fewer customers. If param1 is 100, a charm of 50 gives 2 seconds, while
    // 400 would give 0.25 and is held at 0.5.
    return std::max(ratio(coef("spawnClientRate").param1, meili), kShortestSpawnSeconds);
}

int GameRuleModel::calcQiWangXinZi(int minjie, int chuyi, int meili, int jisuan) const {
    // Only the best attribute counts: 10, 30, 20 and 5 at a param1 of 2 make a wage of 60.
    return multiplySaturating(std::max({minjie, chuyi, meili, jisuan}), coef("gongzi").param1);
}

int GameRuleModel::calcXiangxinliPlus(int minjie, int chuyi, int meili, int jisuan, int xinzi, int equipCsvId) const {
    // The attributes passed in include the bonuses of the worn piece, so these are taken off
    // before the wage is compared. A base of 30 with a bonus of 10 is still judged as 30.
    const EmployeeVO own = EquipModel::withoutWornPiece(
        {.minjie = minjie, .jisuan = jisuan, .chuyi = chuyi, .meili = meili, .equipCsvId = equipCsvId});
    const int expected = calcQiWangXinZi(own.minjie, own.chuyi, own.meili, own.jisuan);
    if (xinzi == expected)
        return 0;
    return xinzi > expected ? 1 : -1;
}

int GameRuleModel::cdTimeToGem(std::int64_t cdTimeSeconds) const {
    // A started unit costs a whole gem: at 60 seconds per gem, 61 seconds cost 2. The price never
    // exceeds param1 of the rewardedAd row.
    const float gems = std::ceil(ratio(cdTimeSeconds, coef("cdTimeToGem").param1));
    return std::min(coef("rewardedAd").param1, saturate(std::llrint(gems)));
}

} // namespace lk
