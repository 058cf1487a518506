/*
 * Drives the engine frame by frame through an EngineDriver and checks its core: references,
 * signals, errors, frame time, input, tweens, easing curves and preferences. Callbacks append
 * letters to one string, so a single comparison shows both which of them ran and in what order.
 * Tests move time by stepping or running the driver, or by passing time on its platform, hence the
 * exact seconds below.
 */
#include "engine/core/Input.h"
#include "engine/core/Tween.h"
#include "engine/services/Files.h"
#include "engine/services/Preferences.h"
#include "support/engine/EngineDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

struct Core : testing::Test {
    EngineDriver driver;
    Spatial owner;
    std::string heard;

    auto note(char letter) {
        return [this, letter] { heard += letter; };
    }
};

TEST_F(Core, ARefIsNeverConfusedWithALaterObjectAtTheSameAddress) {
    std::optional<Object> place(std::in_place);
    const Ref<Object> ref = &*place;
    // Ends the first object and builds another in the same storage, so the address alone cannot
    // tell them apart.
    place.emplace();
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->isAlive(), std::logic_error);
}

TEST_F(Core, PermanentListenersComeFirstAndOnceListenersHearOneDispatch) {
    Signal<int> signal;
    signal.addOnce(&owner, note('o'));
    signal.addListener(&owner, [&](int value) { heard += std::to_string(value); });
    signal.dispatch(1);
    signal.dispatch(2);
    EXPECT_EQ(heard, "1o2");
}

TEST_F(Core, TheSameListenerIsAddedOnce) {
    struct Counter : Object {
        void count() { ++calls; }
        int calls = 0;
    } counter, other;
    Signal<> signal;
    signal.addListener(&counter, &Counter::count);
    signal.addListener(&counter, &Counter::count);
    // The two rounds for counter make closures of one type with equal values, which count once: 1
    // + 10 = 11.
    for (Counter* target : {&counter, &counter, &other})
        signal.addListener(&counter, [target] { target->calls += 10; });
    for (int i = 0; i < 2; ++i)
        signal.addListener(&counter, [] {});
    signal.dispatch();
    EXPECT_EQ(counter.calls, 11);
    EXPECT_EQ(other.calls, 10) << "a listener with other values is another listener";
}

TEST_F(Core, ListenersMayBeAddedRemovedAndOrphanedDuringADispatch) {
    Signal<> signal;
    Object removed;
    auto orphaned = std::make_unique<Object>();
    signal.addListener(&owner, [&] {
        signal.removeListener(&removed);
        // The exchange hands out the pointer as a temporary, so the object dies before the new
        // listener is added; the second dispatch finds null and adds nothing.
        if (std::exchange(orphaned, nullptr))
            signal.addListener(&owner, note('n'));
    });
    signal.addListener(&removed, note('r'));
    signal.addOnce(&removed, note('r'));
    signal.addListener(orphaned.get(), note('x'));
    signal.dispatch();
    EXPECT_EQ(heard, "");
    signal.dispatch();
    EXPECT_EQ(heard, "n");
}

TEST_F(Core, AnErrorAbandonsOnlyItsCallback) {
    engine().onUpdate.addOnce(&owner, [] { throw std::runtime_error("oops"); });
    engine().onUpdate.addOnce(&owner, note('a'));
    driver.step();
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(driver.takeErrors(), std::vector<std::string>{"oops"});
}

TEST_F(Core, AStallIsOneShortFrame) {
    driver.platform().passTime(30);
    driver.step();
    EXPECT_DOUBLE_EQ(engine().time(), Engine::kLongestFrameSeconds);
    EXPECT_GT(engine().realTime(), 30);
}

TEST_F(Core, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    // Both events wait for the same step, yet the release must be held back for the next one, or
    // code that polls once a frame would miss the tap.
    engine().input().post({InputEvent::Kind::Down, {5, 5}});
    engine().input().post({InputEvent::Kind::Up, {5, 5}});
    driver.step();
    EXPECT_TRUE(engine().input().primary().wasPressed);
    driver.step();
    EXPECT_TRUE(engine().input().primary().wasReleased);
}

TEST_F(Core, ATweenRunsItsStepsInTurnAndCanBePausedAndKilled) {
    tween(&owner).wait(0.5F).moveXTo(10, 1, Ease::Linear).then(note('a')).moveXTo(0, 1).then(note('b')).id(7);
    // Half a second of waiting and half of the linear second leave x at 5; the paused five seconds
    // add nothing, and 0.5 more completes the move.
    driver.run(1);
    EXPECT_NEAR(owner.x(), 5, 0.01);
    pauseTween(7, true);
    driver.run(5);
    pauseTween(7, false);
    driver.run(0.5);
    EXPECT_NEAR(owner.x(), 10, 0.01);
    killTween(7);
    driver.run(2);
    EXPECT_EQ(heard, "a");
}

TEST_F(Core, ALoopEndsWithItsOwner) {
    auto target = std::make_unique<Spatial>();
    tween(target.get()).scaleTo(2, 0.5F).then(note('a')).loop();
    // Rounds end at 0.5, 1.0 and 1.5 seconds; a fourth would end at 2.0, inside the second run,
    // had the target lived.
    driver.run(1.6);
    target.reset();
    driver.run(1);
    EXPECT_EQ(heard, "aaa");
}

TEST(Ease, EveryCurveRunsWithoutALeapFromZeroToOne) {
    for (int index = 0; index <= static_cast<int>(Ease::BounceOut); ++index) {
        float previous = 0;
        for (int i = 0; i <= 200; ++i) {
            const float value = eased(static_cast<Ease>(index), static_cast<float>(i) / 200);
            // At i = 0 the value is held against 0; each later step of 1/200 may move it by 0.04
            // at most.
            EXPECT_NEAR(value, std::exchange(previous, value), 0.04) << "ease " << index << " at " << i;
        }
    }
}

TEST_F(Core, PreferencesLastAndADamagedFileGivesTheDefaults) {
    const std::string path = driver.platform().dataFolder() + "/settings";
    Preferences(path).setInt("volume", 3);
    EXPECT_EQ(Preferences(path).getInt("volume", 1), 3);
    writeFileAtomically(path, R"({"volume": [)");
    EXPECT_EQ(Preferences(path).getInt("volume", 1), 1);
}

} // namespace
} // namespace lk
