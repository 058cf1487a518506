/*
 * Plays the restaurant as one person would, sitting after sitting, until the wanted level is
 * reached or the limit on play is passed. In a sitting, tendTheRestaurant is called over and over
 * and does the first errand in its order that is due, so each choice rests on the state left by
 * the last. Between sittings leave closes the game for hours and adds them to _away, which lets
 * played count only the time at the screen. An errand that ends in Stuck is counted and given up,
 * and the run goes on. After each enlargement report compares the time the level took with the one
 * before.
 */
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "model/CaiYaoModel.h"
#include "model/CdModel.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/RenCaiModel.h"
#include "model/ShiCaiModel.h"
#include "model/StatsModel.h"
#include "support/app/GameDriver.h"
#include "support/app/player/FloorPlan.h"
#include "support/app/player/Player.h"
#include "ui/staff/StaffDisplay.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace lk {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
/// A sitting, and the time away after it: two sittings a day with a night's sleep after every second.
constexpr double kSitting = 20 * kMinute;
constexpr double kShortAbsence = 4 * kHour;
constexpr double kNight = 10 * kHour;
/// Past this much play the run gives up.
constexpr double kMostPlay = 200 * kHour;
/// Stock below which the player buys what the shop suggests.
constexpr int kLowStock = 60;

DinerModel& diner() {
    return *GameFacade::mDiner;
}

// Gives the fallback only where the variable is not set. Text that does not start with a number
// makes std::stol throw, which fails the test.
long envOr(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::stol(value) : fallback;
}

/// A player who never watches a video, plays in sittings, grows the restaurant when they can, buys a
/// table and a stool whenever the coins allow, and calls the rush whenever it is ready.
class Career {
public:
    explicit Career(std::uint64_t seed) : _game({.seed = seed}, GameDriver::FirstRun{}), _player(_game) {}

    void run(int targetLevel) {
        _player.hands.tap("noBtn");
        _player.finishTutorial();
        std::cout << fmt::format("tutorial done after {:.1f} min of play\n", played() / kMinute);
        report();
        // The limit is looked at between sittings, so the last one may run past it.
        while (diner().getLevel() < targetLevel && played() < kMostPlay) {
            const double sittingEnds = _game.platform().realSeconds() + kSitting;
            // An errand begun just before the end is still finished, so a sitting can last a
            // little longer than 20 minutes.
            while (_game.platform().realSeconds() < sittingEnds) {
                attempt([&] { tendTheRestaurant(sittingEnds); });
            }
            leave();
        }
        EXPECT_GE(diner().getLevel(), targetLevel) << "after " << played() / kHour << " hours of play";
    }

private:
    // The platform's clock runs on while the game is closed. After two sittings of 20 minutes with
    // 4 hours between them it has moved 4 hours 40 minutes, and this gives 40 minutes.
    double played() { return _game.platform().realSeconds() - _away; }

    // Catches only Stuck; other exceptions end the test. The way out of the workshop is tried
    // before goHome, as a window left open there could be in the way.
    template <class Errand>
    void attempt(Errand errand) {
        try {
            errand();
        } catch (const Stuck& stuck) {
            ++_stuck;
            std::cout << fmt::format("  stuck at level {}: {}\n", diner().getLevel(), stuck.what());
            attemptToLeaveTheWorkshop();
            _player.errands.goHome();
        }
    }

    void attemptToLeaveTheWorkshop() {
        try {
            // A purchase under way is cancelled before the workshop is left, and a button that is
            // not on the screen is passed over.
            for (const char* button : {"cancelBuyBtn", "exitBtn"})
                if (_game.sees(button))
                    _player.hands.tap(button);
        } catch (const Stuck& stuck) {
            std::cout << fmt::format("  and cannot leave the workshop: {}\n", stuck.what());
        }
    }

    void tendTheRestaurant(double sittingEnds) {
        CdModel& cooldowns = *GameFacade::mCd;
        // An enlargement that is ready comes before all else. The larger room may have places that
        // the old one lacked, so furnishing is allowed again.
        if (diner().hasUpgradeRecord() && cooldowns.isCdEnd(CdModel::CD_LEVEL_UPGRADE)) {
            _player.decorator.finishEnlarging();
            _canFurnish = true;
            report();
            return;
        }
        // At the last row of the level list there is nothing left to grow into, so no enlargement
        // is begun.
        if (!diner().hasUpgradeRecord() && diner().isReqHappyEnoughForUpgrade() &&
            diner().getLevel() < sheets().levelList.back().level) {
            _player.decorator.startEnlarging();
            return;
        }
        if (const std::vector<std::string> names = replacements(); !names.empty()) {
            _player.errands.hire(names);
            return;
        }
        if (isAJobEmpty() && !cooldowns.isInCd(CdModel::CD_REFRESH_RECRUIT) && _refreshedOnDay != today()) {
            // Noted before the errand, so that one that gets stuck is not tried again on the same
            // day.
            _refreshedOnDay = today();
            _player.errands.askForNewCandidates();
            return;
        }
        if (const std::vector<Errands::Order> orders = shopping(); !orders.empty()) {
            _player.errands.buyIngredients(orders);
            return;
        }
        const int desk = Player::plainest(Defines::STATICITEM_TYPE_DESK);
        const int chair = Player::plainest(Defines::STATICITEM_TYPE_CHAIR);
        const int pair = sheets().staticitemDic[desk].price + sheets().staticitemDic[chair].price;
        // Buys only with a good margin. If a desk and a stool cost 100 together and the reserve is
        // 80, the cash must be above 3 * 100 + 80 = 380.
        if (_canFurnish && !diner().hasUpgradeRecord() && diner().getCash() > 3 * pair + reserve() &&
            FloorPlan::nextSpot(Defines::STATICITEM_TYPE_DESK) && FloorPlan::nextSpot(Defines::STATICITEM_TYPE_CHAIR)) {
            // Where the plan's place turns out not to do, the player waits for a larger room.
            _canFurnish = false;
            // If this throws Stuck, the line after it is skipped and _canFurnish stays false until
            // the next enlargement.
            _player.decorator.furnish({desk, chair});
            _canFurnish = true;
            return;
        }
        // Where the rush does not start, the call goes on to the waiting below instead of
        // returning.
        if (_game.sees("turboBtn") && _player.floor.startRush())
            return;
        // Waits two minutes at most before looking for errands again, and less near the end: with
        // 30 seconds left it waits 30. The limit of three minutes lies beyond both, so it is
        // reached only if the waiting itself hangs.
        const double until = std::min(sittingEnds, _game.platform().realSeconds() + 2 * kMinute);
        _player.passTimeUntil([&] { return _game.platform().realSeconds() >= until; }, "the end of a sitting",
                              3 * kMinute);
    }

    /// A day's wages, so that buying furniture never leaves the staff unpaid.
    static int reserve() {
        int wages = 0;
        for (const auto& employee : diner().employeeList())
            wages += employee->xinzi;
        // Twice the sum of what the employees earn: with wages of 30 and 20 the reserve is 100.
        return 2 * wages;
    }

    static int today() { return GameFacade::mDay->getToday(); }

    static bool hasSomeone(int job) {
        return std::ranges::any_of(diner().employeeList(),
                                   [job](const auto& employee) { return employee->type == job; });
    }

    static bool isAJobEmpty() { return !std::ranges::all_of(StaffDisplay::kJobs, hasSomeone); }

    /// Today's candidates who would fill a job that nobody does, the cheapest of each job.
    static std::vector<std::string> replacements() {
        std::vector<std::string> names;
        for (const int job : StaffDisplay::kJobs) {
            if (hasSomeone(job))
                continue;
            // Of two who ask the same, the first in the list is kept. If even the cheapest costs
            // as much as the cash or more, the job stays open for now.
            const EmployeeVO* cheapest = nullptr;
            for (const auto& candidate : GameFacade::mRenCai->todayRencaiList())
                if (candidate->type == job && (!cheapest || candidate->xinzi < cheapest->xinzi))
                    cheapest = candidate.get();
            if (cheapest && cheapest->xinzi < diner().getCash())
                names.push_back(cheapest->name);
        }
        return names;
    }

    static std::set<int> menuIngredients() {
        // A set, so that an ingredient shared by several dishes is ordered once.
        std::set<int> ids;
        for (const auto& dish : GameFacade::mCaiYao->todayCaiDan())
            ids.insert(sheets().caiyaoDic[dish->csvId].shicai);
        return ids;
    }

    /// What the shop suggests of each ingredient of today's menu that runs low, if the coins allow.
    static std::vector<Errands::Order> shopping() {
        std::vector<Errands::Order> orders;
        // A stock of 59 is low and one of 60 is not. At a price of 5 the cash must be above 4 * 5
        // * 60 = 1200 for the order to be made.
        for (const int id : menuIngredients())
            if (GameFacade::mShiCai->getShiCai(id)->ownCount < kLowStock &&
                diner().getCash() > 4 * GameFacade::mShiCai->getShiCaiPrice(sheets().shicaiDic[id]) * kLowStock)
                orders.push_back({id, std::nullopt});
        return orders;
    }

    void describeSitting() {
        if (!std::getenv("LANTERN_VERBOSE"))
            return;
        std::string stock;
        for (const int id : menuIngredients())
            stock += fmt::format(" {}:{}", id, GameFacade::mShiCai->getShiCai(id)->ownCount);
        const StatsVO& books = GameFacade::mStats->todayStats();
        std::cout << fmt::format(
            "    sitting {:4}: day {} {} level {} play {:.0f} min cash {} popularity {} seats {} staff {} "
            "guests {} served {} stock{}\n",
            _sittings, today(), GameFacade::mDay->getClockTime(), diner().getLevel(), played() / kMinute,
            diner().getCash(), diner().getRenQi(), diner().pairCount(), diner().employeeList().size(),
            books.clientCount, books.deliveredClientCount, stock);
        std::cout.flush();
        if (std::getenv("LANTERN_PICTURES"))
            _game.savePicture(fmt::format("balance-sitting{:04}.png", _sittings));
    }

    void leave() {
        // Comes before the restart, since it reads the stats and the clock as this sitting left
        // them.
        describeSitting();
        // Counts the sitting first: the first, third and fifth are followed by 4 hours, the second
        // and fourth by a night of 10.
        const double away = ++_sittings % 2 == 0 ? kNight : kShortAbsence;
        _away += away;
        _game.restart(away);
        attempt([&] { _player.reader.answerAllWindows(); });
    }

    void report() {
        // Each level is to take a little longer than the one before.
        const double minutes = (played() - _lastLevelAt) / kMinute;
        // The times are compared from level 3 on. If level 2 took 30 minutes, level 3 has to take
        // more than 30; at level 2 the time before it is mostly the tutorial and sets no measure.
        if (diner().getLevel() > 2) {
            EXPECT_GT(minutes, _lastLevelMinutes) << "level " << diner().getLevel();
        }
        _lastLevelMinutes = minutes;
        _lastLevelAt = played();
        std::cout << fmt::format(
            "level {:2}  play {:6.1f} min  (days {:4})  cash {:8}  popularity {:6}  seats {:3}  stuck {}\n",
            diner().getLevel(), played() / kMinute, GameFacade::mDay->getToday(), diner().getCash(), diner().getRenQi(),
            diner().pairCount(), _stuck);
        std::cout.flush();
        if (std::getenv("LANTERN_PICTURES"))
            _game.savePicture(fmt::format("balance-level{:02}.png", diner().getLevel()));
    }

    // Has to stand before _player, which is built on it: members are made in the order of their
    // declaration.
    GameDriver _game;
    Player _player;
    double _away = 0;
    int _sittings = 0;
    int _stuck = 0;
    bool _canFurnish = true;
    // No day has the number -1, so the first refresh is not held back.
    int _refreshedOnDay = -1;
    double _lastLevelAt = 0;
    double _lastLevelMinutes = 0;
};

/// LANTERN_SEED and LANTERN_LEVEL change the run; LANTERN_VERBOSE and LANTERN_PICTURES tell more of it.
TEST(Balance, APlayerWhoNeverWatchesAVideoReachesTheTopLevel) {
    // Without the variables the run uses seed 1 and goes up to level 25; a lower LANTERN_LEVEL
    // makes it end sooner.
    Career(envOr("LANTERN_SEED", 1)).run(static_cast<int>(envOr("LANTERN_LEVEL", 25)));
}

} // namespace
} // namespace lk
