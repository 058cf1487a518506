/*
 * Plays a running game with random input and throws Broken at the first rule that fails. play()
 * alternates act(), which turns one random roll into one event, with check(), which brings back a
 * game that has quit and then tests the windows, the counts and, when the day has changed, the
 * books. handOver() lets a calm Player go on from whatever state the events left. The random
 * choices draw from one seeded generator, so adding, dropping or reordering a draw changes the
 * rest of a seed's run. The three rule checks return a description of what is broken, or an empty
 * string.
 */
#include "support/app/Monkey.h"

#include "engine/gui/Button.h"
#include "engine/gui/Root.h"
#include "engine/world/World.h"
#include "foundation/GameFacade.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/OwnItemVO.h"
#include "model/SaveRows.h"
#include "model/StatsModel.h"
#include "scene/DinerSceneView.h"
#include "support/app/player/Player.h"
#include "ui/UIOnceWin.h"

#include <fmt/core.h>

namespace lk {
namespace {

constexpr double kLongestCalmWait = 30 * 60;
constexpr int kMostCalmTries = 20;

// Walks the tree depth first and gathers the buttons that nothing obstructs. A widget that is no
// Component ends the loop at once, and the children of an obstructed button are still searched.
// The parent itself is not tested.
void collectButtons(gui::Widget& parent, std::vector<gui::Widget*>& found) {
    auto* component = dynamic_cast<gui::Component*>(&parent);
    for (int i = 0; component && i < component->childCount(); ++i) {
        gui::Widget& child = component->childAt(i);
        if (dynamic_cast<gui::Button*>(&child) && EngineDriver::obstacleTo(child).empty())
            found.push_back(&child);
        collectButtons(child, found);
    }
}

bool isMinigameUnderWay() {
    return GameFacade::vDiner && GameFacade::vDiner->minigame();
}

} // namespace

void Monkey::play(long events) {
    for (long i = 0; i < events; ++i) {
        act();
        // Counted before the check, so that the number in a Broken message includes the event that
        // broke the rule.
        ++_tally.events;
        check();
    }
}

void Monkey::act() {
    // The bounds below are cumulative, so the chance of an event is the gap to the bound before
    // it: a roll of 0.52 gives a double tap, which has 0.55 - 0.50 = 5% of the events. Changing
    // one bound also changes the share of the next branch.
    const double roll = chance();
    if (roll < 0.30) {
        _game.tapAt(somewhereLively());
    } else if (roll < 0.50) {
        _game.tapAt(anywhere());
    } else if (roll < 0.55) {
        const Vec2 point = somewhereLively();
        _game.tapAt(point);
        _game.tapAt(point);
    } else if (roll < 0.63) {
        _game.drag(anywhere(), anywhere(), between(1, 30));
    } else if (roll < 0.66) {
        // Two fingers that move apart or together.
        const Vec2 middle = anywhere();
        const Vec2 spread{static_cast<float>(between(-300, 300)), static_cast<float>(between(-300, 300))};
        _game.press(middle - spread * 0.1F, 0);
        _game.press(middle + spread * 0.1F, 1);
        for (int frame = 1; frame <= 10; ++frame) {
            // The reach grows from the 0.1 of the press to 0.19 in the first frame and 1.0 in the
            // tenth, with the fingers mirrored about the middle. A point may lie beyond the edge
            // of the screen.
            const float reach = 0.1F + 0.09F * static_cast<float>(frame);
            _game.moveTo(middle - spread * reach, 0);
            _game.moveTo(middle + spread * reach, 1);
        }
        _game.release(1);
        _game.release(0);
    } else if (roll < 0.73) {
        _game.pressBack();
    } else if (roll < 0.75) {
        _game.leaveFor(between(1, 4 * 3600));
    } else if (roll < 0.77) {
        // The player sets the clock, or the phone corrects it.
        const std::int64_t days = between(-3, 3);
        // Whole days plus up to an hour either way: 2 days and 1800 seconds shift the clock by
        // 174600 seconds. With 0 days only the hour's part is left.
        _game.platform().shiftWallClock(days * 86400 + between(-3600, 3600));
        _game.step();
    } else if (roll < 0.785) {
        ++_tally.restarts;
        if (chance() < 0.5)
            _game.restart(between(0, 2 * 86400));
        else
            _game.killAndRestart();
    } else {
        // The product of two draws favours short waits: it averages 5 and stays below 20.
        _game.run(chance() * chance() * 20);
    }
}

Vec2 Monkey::anywhere() {
    const Vec2 screen = engine().screen().size;
    // Braces evaluate from left to right, so x takes the first draw and y the second.
    return {static_cast<float>(chance()) * screen.x, static_cast<float>(chance()) * screen.y};
}

Vec2 Monkey::somewhereLively() {
    std::vector<gui::Widget*> buttons;
    collectButtons(engine().ui(), buttons);
    // The draw is made only when there is a button, so a screen without one uses up fewer numbers
    // of the sequence. About three in ten taps ignore the buttons even when there are some.
    if (!buttons.empty() && chance() < 0.7)
        return buttons[between(0, static_cast<int>(buttons.size()) - 1)]->globalBounds().center();
    return anywhere();
}

void Monkey::check() {
    // This comes first, so that the rules are tested on a game that is running again.
    if (engine().isQuitting()) {
        // The player chose to leave the game; they come back to it.
        ++_tally.restarts;
        _game.restart(between(0, 3600));
    }
    std::string broken = checkWindows();
    if (broken.empty())
        broken = checkCounts();
    // _today starts at -1, so the first day that is seen, say day 0, is counted and has its books
    // checked too. The day is noted even when another rule is already broken, but the books are
    // then skipped, as the first finding is the one reported.
    if (GameFacade::mDay && GameFacade::mDay->getToday() != _today) {
        _today = GameFacade::mDay->getToday();
        ++_tally.days;
        if (broken.empty())
            broken = checkBooks();
    }
    if (!broken.empty())
        throw Broken(fmt::format("after {} events: {}", _tally.events, broken));
}

void Monkey::handOver() {
    Player player(_game);
    // Taken once, before the tries, so that a day that turns during a failed try still counts as
    // the next day.
    const int today = GameFacade::mDay->getToday();
    std::string lastStuck;
    for (int tries = 0; tries < kMostCalmTries; ++tries) {
        try {
            player.reader.answerAllWindows();
            if (isMinigameUnderWay())
                player.gamer.playMinigame();
            player.finishTutorial();
            player.passTimeUntil([today] { return GameFacade::mDay->getToday() != today; }, "the next day",
                                 kLongestCalmWait);
            // A Broken from here is not a Stuck, so it passes the handler below and ends the
            // takeover instead of leading to another try.
            check();
            return;
        } catch (const Stuck& stuck) {
            // A half-played mini-game or an odd window is fine, so long as the game can be brought back.
            lastStuck = stuck.what();
            try {
                player.reader.answerAllWindows();
                if (isMinigameUnderWay() && _game.sees("quitBtn")) {
                    // Left half-played, it is given up, as a person would.
                    player.hands.tap("quitBtn").tap("yesBtn");
                }
                // A purchase left half-placed in the workshop is called off, and the workshop left.
                for (const char* button : {"cancelBuyBtn", "exitFloorBtn", "exitBtn"})
                    if (_game.sees(button))
                        player.hands.tap(button);
            } catch (const Stuck& again) {
                // Tidying up can get stuck as well. Both messages are kept, and the back key is
                // the last resort before the next try.
                lastStuck += std::string("; then ") + again.what();
                _game.pressBack();
            }
        }
    }
    throw Broken("no calm player could bring the next day about: " + lastStuck);
}

std::string Monkey::checkBooks() {
    std::vector<StatsVO> rows = saveDb().all<StatsVO>();
    // The comparison below needs neighbours in order of day, whatever order the rows were read in.
    std::ranges::sort(rows, {}, &StatsVO::id);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const StatsVO& yesterday = rows[i - 1];
        const StatsVO& today = rows[i];
        // A day's closing cash less its net result must equal the closing cash of the day before:
        // 620 - 120 = 500 fits a day that ended with 500. Only consecutive ids are compared, so
        // day 3 followed by day 5 passes unchecked.
        if (today.id == yesterday.id + 1 && today.zijin - today.chunlirun != yesterday.zijin)
            return fmt::format("day {} ended with {} coins and day {} made {} but ended with {}", yesterday.id,
                               yesterday.zijin, today.id, today.chunlirun, today.zijin);
    }
    const StatsModel& stats = *GameFacade::mStats;
    if (stats.hasTodayStats()) {
        const StatsVO& today = GameFacade::mStats->todayStats();
        // Today's books must be on disk already, equal to those in memory, and must agree with the
        // cash that the player holds.
        const auto stored = std::ranges::find(rows, today.id, &StatsVO::id);
        if (stored == rows.end() || !(*stored == today))
            return fmt::format("today's books (day {}) differ from the saved row", today.id);
        if (today.zijin != GameFacade::mDiner->getCash())
            return fmt::format("the cash is {} but the books say {}", GameFacade::mDiner->getCash(), today.zijin);
    }
    return {};
}

std::string Monkey::checkCounts() {
    // Without a DinerModel there is nothing to count yet, which passes as unbroken.
    if (!GameFacade::mDiner)
        return {};
    for (const OwnItemVO& item : saveDb().all<OwnItemVO>())
        if (item.ownCount < 0)
            return fmt::format("{} of item {} (level {})", item.ownCount, item.csvId, item.level);
    for (const StatsVO& day : saveDb().all<StatsVO>()) {
        for (const char* column :
             {"shouru", "zhichu", "gongzi", "clientCount", "deliveredClientCount", "runAwayClientCount"})
            if (day[column] < 0)
                return fmt::format("{} is {} on day {}", column, day[column], day.id);
        // Guests who are still inside make the sum smaller than the total, so only a larger one is
        // wrong: 7 served and 2 gone of 10 is fine, 7 and 4 is not.
        if (day.deliveredClientCount + day.runAwayClientCount > day.clientCount)
            return fmt::format("on day {} {} guests were served and {} ran away, but only {} came", day.id,
                               day.deliveredClientCount, day.runAwayClientCount, day.clientCount);
        for (const int used : day.useShiCai)
            if (used < 0)
                return fmt::format("an ingredient used {} times on day {}", used, day.id);
    }
    if (GameFacade::mDiner->getRenQi() < 0)
        return fmt::format("the popularity is {}", GameFacade::mDiner->getRenQi());
    return {};
}

std::string Monkey::checkWindows() {
    int open = 0;
    for (int i = 0; i < engine().ui().childCount(); ++i) {
        const auto* window = dynamic_cast<UIOnceWin*>(&engine().ui().childAt(i));
        // A window in another state, such as one on its way out, must already have left the
        // counter. Only direct children of the root are looked at.
        if (window && (window->state() == gui::Window::State::Opening || window->state() == gui::Window::State::Open))
            ++open;
    }
    if (open != UIOnceWin::numOnceWin)
        return fmt::format("{} windows are open but {} are counted", open, UIOnceWin::numOnceWin);
    return {};
}

} // namespace lk
