#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "model/CaiYaoModel.h"
#include "model/CdModel.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/ShiCaiModel.h"
#include "support/app/GameDriver.h"
#include "support/app/player/FloorPlan.h"
#include "support/app/player/Player.h"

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
        while (diner().getLevel() < targetLevel && played() < kMostPlay) {
            const double sittingEnds = _game.platform().realSeconds() + kSitting;
            while (_game.platform().realSeconds() < sittingEnds) {
                attempt([&] { tendTheRestaurant(sittingEnds); });
            }
            leave();
        }
        EXPECT_GE(diner().getLevel(), targetLevel) << "after " << played() / kHour << " hours of play";
    }

private:
    double played() { return _game.platform().realSeconds() - _away; }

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
            for (const char* button : {"cancelBuyBtn", "exitBtn"})
                if (_game.sees(button))
                    _player.hands.tap(button);
        } catch (const Stuck& stuck) {
            std::cout << fmt::format("  and cannot leave the workshop: {}\n", stuck.what());
        }
    }

    void tendTheRestaurant(double sittingEnds) {
        CdModel& cooldowns = *GameFacade::mCd;
        if (diner().hasUpgradeRecord() && cooldowns.isCdEnd(CdModel::CD_LEVEL_UPGRADE)) {
            _player.decorator.finishEnlarging();
            _canFurnish = true;
            report();
            return;
        }
        if (!diner().hasUpgradeRecord() && diner().isReqHappyEnoughForUpgrade() &&
            diner().getLevel() < sheets().levelList.back().level) {
            _player.decorator.startEnlarging();
            return;
        }
        if (const std::vector<Errands::Order> orders = shopping(); !orders.empty()) {
            _player.errands.buyIngredients(orders);
            return;
        }
        const int desk = Player::plainest(Defines::STATICITEM_TYPE_DESK);
        const int chair = Player::plainest(Defines::STATICITEM_TYPE_CHAIR);
        const int pair = sheets().staticitemDic[desk].price + sheets().staticitemDic[chair].price;
        if (_canFurnish && !diner().hasUpgradeRecord() && diner().getCash() > 3 * pair + reserve() &&
            FloorPlan::nextSpot(Defines::STATICITEM_TYPE_DESK) && FloorPlan::nextSpot(Defines::STATICITEM_TYPE_CHAIR)) {
            // Where the plan's place turns out not to do, the player waits for a larger room.
            _canFurnish = false;
            _player.decorator.furnish({desk, chair});
            _canFurnish = true;
            return;
        }
        if (_game.sees("turboBtn") && _player.floor.startRush())
            return;
        const double until = std::min(sittingEnds, _game.platform().realSeconds() + 2 * kMinute);
        _player.passTimeUntil([&] { return _game.platform().realSeconds() >= until; }, "the end of a sitting",
                              3 * kMinute);
    }

    /// A day's wages, so that buying furniture never leaves the staff unpaid.
    static int reserve() {
        int wages = 0;
        for (const auto& employee : diner().employeeList())
            wages += employee->xinzi;
        return 2 * wages;
    }

    static std::vector<Errands::Order> shopping() {
        std::set<int> needed;
        for (const auto& dish : GameFacade::mCaiYao->todayCaiDan())
            needed.insert(sheets().caiyaoDic[dish->csvId].shicai);
        std::vector<Errands::Order> orders;
        for (const int id : needed)
            if (GameFacade::mShiCai->getShiCai(id)->ownCount < kLowStock &&
                diner().getCash() > 4 * GameFacade::mShiCai->getShiCaiPrice(sheets().shicaiDic[id]) * kLowStock)
                orders.push_back({id, std::nullopt});
        return orders;
    }

    void leave() {
        const double away = ++_sittings % 2 == 0 ? kNight : kShortAbsence;
        _away += away;
        _game.restart(away);
        attempt([&] { _player.reader.answerAllWindows(); });
    }

    void report() {
        std::cout << fmt::format(
            "level {:2}  play {:6.1f} min  (days {:4})  cash {:8}  popularity {:6}  seats {:3}  stuck {}\n",
            diner().getLevel(), played() / kMinute, GameFacade::mDay->getToday(), diner().getCash(), diner().getRenQi(),
            diner().pairCount(), _stuck);
        std::cout.flush();
        if (std::getenv("LANTERN_PICTURES"))
            _game.savePicture(fmt::format("balance-level{:02}.png", diner().getLevel()));
    }

    GameDriver _game;
    Player _player;
    double _away = 0;
    int _sittings = 0;
    int _stuck = 0;
    bool _canFurnish = true;
};

/// LANTERN_SEED and LANTERN_LEVEL change the run.
TEST(Balance, APlayerWhoNeverWatchesAVideoReachesTheTopLevel) {
    Career(envOr("LANTERN_SEED", 1)).run(static_cast<int>(envOr("LANTERN_LEVEL", 25)));
}

} // namespace
} // namespace lk
