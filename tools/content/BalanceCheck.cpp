/*
 * Checks that the numbers in the sheets keep the game playable at their extremes. Coefficients are
 * first tested for being positive, because later formulas divide by some of them, and a failure
 * there ends the run. After that come the patience of clients, the work times at the highest
 * attribute, and the cash that the tutorial and hiring need. Faults are added to the caller's
 * list.
 */
#include "Codes.h"
#include "SheetCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <set>

namespace lk::content {
namespace {

constexpr int kMinPatience = 5;
constexpr double kMinStepSeconds = 0.1;
constexpr double kMinCookSeconds = 0.5;
/// The ingredient dialog suggests this quantity, and a newcomer is likely to accept it.
constexpr int kSuggestedOrder = 50;
/// The tutorial may run into a second day, with a second round of wages.
constexpr int kTutorialDays = 2;

struct Cell {
    const char* row;
    const char* column;
};

/// Divisors, gem prices, periods and supplies.
constexpr std::array kPositiveCoefficients{Cell{"moveStepDurationByMinJie", "param2"},
                                           Cell{"moveStepDurationByMinJie", "param4"},
                                           Cell{"clientOrderingNaixinPlus", "param2"},
                                           Cell{"clientReceiveFoodNaixinPlus", "param2"},
                                           Cell{"clientEnterNaixin", "param2"},
                                           Cell{"xiaoerOrderingTick", "param2"},
                                           Cell{"xiaoerDeliverTick", "param2"},
                                           Cell{"chushiCookTime", "param2"},
                                           Cell{"jieSuanTick", "param2"},
                                           Cell{"spawnClientRate", "param1"},
                                           Cell{"gongzi", "param1"},
                                           Cell{"cdTimeToGem", "param1"},
                                           Cell{"rewardedAd", "param1"},
                                           Cell{"minigamePassGem", "param1"},
                                           Cell{"offlineBoostGem", "param1"},
                                           Cell{"daojupuCd", "param1"},
                                           Cell{"liangHangCd", "param2"}};

// Gives the highest single attribute, not a sum. Negative values count as 0.
int bestAttribute(const Row& row) {
    int best = 0;
    for (const char* attribute : kAttributes)
        best = std::max(best, row.number(attribute));
    return best;
}

int bestAttribute(const std::vector<Row>& rows) {
    int best = 0;
    for (const Row& row : rows)
        best = std::max(best, bestAttribute(row));
    return best;
}

/// The part of a formula that depends on an attribute.
double slope(const Row& coefficient, int attribute) {
    // The cast keeps the fraction that whole-number division would lose: -1 over 50 at attribute
    // 200 is -4. param2 must not be 0, which positives() has made sure of.
    return static_cast<double>(coefficient.number("param1")) / coefficient.number("param2") * attribute;
}

/// Plays the formulas out at their extremes, and the tutorial with a purse.
class BalanceCheck {
public:
    BalanceCheck(const Sheets& sheets, Problems& problems) : _sheets(sheets), _problems(problems) {}

    void run() {
        positives();
        // The list belongs to the caller, so faults already in it stop the run here too.
        if (!_problems.empty())
            return;
        patience();
        workTimes();
        tutorialCandidates();
        tutorialPurse();
        rescueVideo();
    }

private:
    [[nodiscard]] const Row& coef(std::string_view id) const { return *_sheets.find("coef", id); }
    [[nodiscard]] int wage(int attribute) const { return attribute * coef("gongzi").number("param1"); }

    void requireAtLeast(double value, double least, const Row& row, std::string_view column, std::string_view what) {
        if (value < least)
            _problems.push_back(row.fault(column, fmt::format("{} is {:g}, below {:g}", what, value, least)));
    }

    void positives() {
        const auto positive = [this](const Row& row, const char* column) {
            // The sheets' numbers are whole here, so at least 1 means above 0.
            requireAtLeast(row.number(column), 1, row, column, "the value");
        };
        for (const auto& [id, column] : kPositiveCoefficients)
            positive(coef(id), column);
        for (const Row& dish : _sheets.rows("caiyao"))
            for (const char* column : {"price", "spend"})
                positive(dish, column);
        for (const Row& ingredient : _sheets.rows("shicai"))
            positive(ingredient, "price2");
    }

    void patience() {
        const Row& entering = coef("clientEnterNaixin");
        requireAtLeast(entering.number("param4"), kMinPatience, entering, "param4", "the patience");
        for (const char* id : {"clientEnterNaixin", "clientOrderingNaixinPlus", "clientReceiveFoodNaixinPlus"}) {
            const Row& formula = coef(id);
            // With a gain of 0 or more for each point of skill, the patience is lowest at skill 0,
            // so the loop below need only test the constant part.
            requireAtLeast(formula.number("param1"), 0, formula, "param1", "the patience for a point of skill");
            // A level's -10 with a param3 of 20 leaves 10 and passes, while -16 leaves 4 and
            // fails.
            for (const Row& level : _sheets.rows("level"))
                requireAtLeast(level.number("naixinByDifficult") + formula.number("param3"), kMinPatience, level,
                               "naixinByDifficult", fmt::format("the patience by {}", id));
        }
    }

    /// Training has no end, so only a last tier without gain keeps attributes bounded.
    int highestAttribute() {
        const Row& last = coef(kTrainingTiers.back());
        if (last.number("param2") > 0)
            _problems.push_back(last.fault("param2", "endless gains would bring the work times to 0"));
        int highest = bestAttribute(_sheets.rows("rencai"));
        // A person exactly at a tier's cap can still train in it, so the cap plus one gain is
        // reachable: 100 and 5 give 105.
        for (const char* id : kTrainingTiers)
            highest = std::max(highest, coef(id).number("param1") + coef(id).number("param2"));
        // One piece of equipment is added on top, whichever attribute it raises.
        return highest + bestAttribute(_sheets.rows("equipment"));
    }

    // Tests only the highest attribute, where a time that falls with skill is shortest. With
    // param1 -1, param2 50 and param3 5, attribute 200 leaves 1 second.
    void workTimes() {
        const int highest = highestAttribute();
        const auto what = fmt::format("the time at attribute {}", highest);
        const auto atBest = [&](const char* id, double least) {
            const Row& formula = coef(id);
            requireAtLeast(slope(formula, highest) + formula.number("param3"), least, formula, "param1", what);
        };
        atBest("chushiCookTime", kMinCookSeconds);
        atBest("xiaoerOrderingTick", 0);
        atBest("xiaoerDeliverTick", 0);

        const Row& step = coef("moveStepDurationByMinJie");
        // A step's constant part is a fraction of its own, so 3 over 10 gives 0.3 seconds.
        const double base = static_cast<double>(step.number("param3")) / step.number("param4");
        requireAtLeast(slope(step, highest) + base, kMinStepSeconds, step, "param1", what);
    }

    [[nodiscard]] std::vector<Row> candidates() const {
        std::vector<Row> rows;
        for (const int id : coef("guide").numbers("param5"))
            rows.push_back(*_sheets.find("rencai", id));
        return rows;
    }

    void tutorialCandidates() {
        // A set counts two candidates of the same job once.
        std::set<int> jobs;
        for (const Row& candidate : candidates())
            jobs.insert(candidate.number("type"));
        requireAtLeast(static_cast<double>(jobs.size()), kJobCount, coef("guide"), "param5",
                       "the number of jobs covered");
    }

    [[nodiscard]] int trainingPrice(int attribute) const {
        // The search stops before the last tier, which therefore takes whoever is above the other
        // caps. Tiers must be in rising order: with caps 50 and 100 before the last, 50 pays for
        // the first, 51 for the second and 101 for the last.
        const auto tier = std::find_if(kTrainingTiers.begin(), kTrainingTiers.end() - 1,
                                       [&](const char* id) { return coef(id).number("param1") >= attribute; });
        return coef(*tier).number("param4");
    }

    /// The price of the cheapest dish that the school offers at first: each ingredient's lowest unknown one.
    int firstLessonPrice() {
        // For an ingredient with level 2 at 300 and level 3 at 100, and another with level 2 at
        // 250, the result is 250: the dish at 100 is not on offer yet.
        std::map<int, const Row*> next;
        bool anyKnown = false;
        for (const Row& dish : _sheets.rows("caiyao")) {
            if (dish.number("developDuration") == 0) {
                anyKnown = true;
                continue;
            }
            // A new ingredient starts with a null pointer, so its first unknown dish is taken
            // without comparing levels.
            const Row*& lowest = next[dish.number("shicai")];
            if (!lowest || dish.number("level") < lowest->number("level"))
                lowest = &dish;
        }
        if (!anyKnown || next.empty()) {
            // The fault concerns the whole sheet, so it names no row. The 0 lets tutorialPurse()
            // go on with the other costs.
            _problems.emplace_back("caiyao.sheet: column developDuration: the tutorial needs a dish that is known "
                                   "from the start and one that is not");
            return 0;
        }
        int cheapest = std::numeric_limits<int>::max();
        for (const auto& [ingredient, dish] : next)
            cheapest = std::min(cheapest, dish->number("developPrice"));
        return cheapest;
    }

    int seatPrice() {
        int price = 0;
        for (const char* id : {"1001", "2006"}) {
            const Row& piece = *_sheets.find("staticitem", id);
            if (piece.number("reqHappy") > 0)
                _problems.push_back(piece.fault("reqHappy", "the tutorial has the player buy this"));
            price += piece.number("price");
        }
        return price;
    }

    void tutorialPurse() {
        // One training is counted, at the tier of the strongest candidate.
        int cost = seatPrice() + firstLessonPrice() + trainingPrice(bestAttribute(candidates()));
        cost += kSuggestedOrder * _sheets.find("shicai", coef("guide").number("param2"))->number("price");
        // At 2 cash a point, candidates with best attributes of 30 and 40 cost 120 and 160 for the
        // two days.
        for (const Row& candidate : candidates())
            cost += kTutorialDays * wage(bestAttribute(candidate));
        const Row& start = coef("starterItems");
        requireAtLeast(start.number("param2"), cost, start, "param2", "the cash for the tutorial's steps");
    }

    /// Hiring takes more cash than the wage, and the offer shows at or below its threshold.
    void rescueVideo() {
        const int dearest = wage(bestAttribute(_sheets.rows("rencai")));
        const Row& crisis = coef("coinCrisis");
        // If the dearest wage is 120, a player with 120 cannot hire, so the offer must still show
        // at 120, and its help must be 121 to work from an empty purse.
        requireAtLeast(crisis.number("param1"), dearest, crisis, "param1", "the cash at which help to hire is offered");
        requireAtLeast(crisis.number("param2"), dearest + 1, crisis, "param2", "the help to hire");
    }

    const Sheets& _sheets;
    Problems& _problems;
};

} // namespace

// Needs sheets whose rows are known to be there, since the lookups by id are not tested.
void checkBalance(const Sheets& sheets, Problems& problems) {
    BalanceCheck(sheets, problems).run();
}

} // namespace lk::content
