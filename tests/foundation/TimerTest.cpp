/*
 * Pins down how TXTimer fires, replaces and cancels tasks. Callbacks made by note() append a
 * letter to one shared string, which then shows which tasks ran, how often and in what order. Time
 * moves only through the driver, and an interval of 0 makes a task due at the next step.
 */
#include "foundation/time/TXTimer.h"
#include "support/foundation/FoundationDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

class Timer : public testing::Test {
protected:
    TXTimer::Callback note(char letter) {
        return [this, letter] { fired += letter; };
    }

    FoundationDriver driver;
    Object owner;
    std::string fired;
};

TEST_F(Timer, AnIdCancelsOrReplacesOnlyItsOwnLiveTask) {
    const TaskId first = TXTimer::scheduleOnce(&owner, note('a'), 0);
    const TaskId second = TXTimer::schedule(&owner, note('b'), 0);
    EXPECT_EQ(first, 2U);
    EXPECT_EQ(second, 3U);
    TXTimer::unschedule(0);
    driver.step();
    EXPECT_EQ(fired, "ab");

    // The last argument names a task to replace. The one behind first has already fired, so
    // nothing is replaced and b goes on beside c.
    TXTimer::scheduleOnce(&owner, note('c'), 0, first);
    driver.step();
    EXPECT_EQ(fired, "abbc");

    // The task behind second is still repeating, so d takes its place and fires once in the three
    // steps.
    TXTimer::scheduleOnce(&owner, note('d'), 0, second);
    driver.step(3);
    EXPECT_EQ(fired, "abbcd");
}

TEST_F(Timer, ACallbackMayScheduleAndCancelDuringTheStep) {
    TaskId self = 0;
    TaskId victim = 0;
    // Captures by reference because both ids are assigned only after this lambda exists; copies
    // would still hold 0.
    const auto meddle = [&] {
        TXTimer::unschedule(self);
        TXTimer::unschedule(victim);
        for (int i = 0; i < 5; ++i)
            TXTimer::scheduleOnce(&owner, note('n'), 0);
        fired += 'm';
    };
    self = TXTimer::schedule(&owner, meddle, 0);
    victim = TXTimer::scheduleOnce(&owner, note('v'), 0);
    driver.step();
    // The victim, due in this same step, stays silent, and the five new tasks wait for the next
    // one.
    EXPECT_EQ(fired, "m");
    driver.step();
    EXPECT_EQ(fired, "mnnnnn");
}

TEST_F(Timer, UnschedulingAllEndsEveryTaskAndTheIdsKeepRising) {
    const TaskId first = TXTimer::schedule(&owner, note('a'), 0);
    TXTimer::schedule(
        &owner, [] { TXTimer::unscheduleAll(); }, 0);
    // Due in the same step as the task that clears everything, but behind it, so b is never heard.
    const TaskId later = TXTimer::scheduleOnce(&owner, note('b'), 0);
    driver.step();
    EXPECT_EQ(fired, "a");
    const TaskId next = TXTimer::scheduleOnce(&owner, note('c'), 0);
    EXPECT_EQ(next, later + 1);
    TXTimer::scheduleOnce(&owner, note('d'), 0);
    TXTimer::unschedule(first);
    TXTimer::unschedule(later);
    TXTimer::unschedule(next);
    driver.step(2);
    EXPECT_EQ(fired, "ad") << "an id from before names none of the new tasks";

    TXTimer::unscheduleAll();
    EXPECT_GT(TXTimer::schedule(&owner, note('e'), 0), next);
    driver.step();
    EXPECT_EQ(fired, "ade");
}

TEST_F(Timer, AfterALongGapARepeatingTaskFiresOnceAndStartsAfresh) {
    TXTimer::schedule(&owner, note('x'), 0.5);
    driver.run(2);
    EXPECT_EQ(fired.size(), 4U);

    driver.platform().passTime(60.2);
    // The gap spans about 120 intervals of 0.5 seconds, yet these 30 steps add one firing. The
    // next comes on step 31, a full interval later.
    driver.step(30);
    EXPECT_EQ(fired.size(), 5U);
    driver.step();
    EXPECT_EQ(fired.size(), 6U);
}

TEST_F(Timer, AnOrphanedEmptyOrFailingTaskLeavesTheOthersAlone) {
    {
        // Dies at the end of this block, before any step, so its repeating task must never fire.
        const Object passing;
        TXTimer::schedule(&passing, note('p'), 0);
    }
    TXTimer::scheduleOnce(&owner, nullptr, 0);
    TXTimer::scheduleOnce(
        &owner, [] { throw std::runtime_error("oops"); }, 0);
    TXTimer::schedule(&owner, note('k'), 0);
    driver.step(2);
    EXPECT_EQ(fired, "kk");
    // The exception ends up in the driver's error list instead of leaving step(), and the empty
    // callback adds no error of its own.
    EXPECT_EQ(driver.takeErrors(), std::vector<std::string>{"oops"});
}

} // namespace
} // namespace lk
