/*
 * Drives single widgets on the real stage and checks what a player would see: the text, the gems
 * left and the number of children. The cooldown tests share a fixture that joins a label, a gem
 * button and a helper, and counts skips without ending the wait. Time moves when a test asks for
 * it, either by stepping frames or by jumping the platform's clock.
 */
#include "StillRestaurant.h"
#include "foundation/time/RealTimeUtils.h"
#include "ui/widgets/CdRefreshHelper.h"
#include "ui/widgets/TXRollLabelHelper.h"
#include "ui/widgets/UIIconBubbleHelper.h"
#include "ui/widgets/UINumStepper.h"

namespace lk {
namespace {

class Widgets : public StillRestaurant {
protected:
    // The widget must be on the stage under a name, because the driver finds it by that name and
    // taps it there.
    template <class T>
    static T& place(T& widget, std::string name) {
        widget.setName(std::move(name));
        widget.setPosition({100, 400});
        engine().ui().addChild(widget);
        return widget;
    }
};

/// A cooldown as a panel shows it, with a button that skips it.
class Cooldown : public Widgets {
protected:
    Cooldown() {
        helper.timeTf = &timeTf;
        helper.autoHandleGemBtn(
            gemBtn, [this] { ++skips; }, "p0跳过等待", "确认p0跳过等待吗", "descPlayVSkipCd");
    }

    void start(std::int64_t seconds) { helper.setCdEndTime(RealTimeUtils::calcCdEndTime(seconds)); }
    // The inverse of the price: a wait of this length costs `gemCount` gems to skip.
    static int secondsFor(int gemCount) { return gemCount * coef("cdTimeToGem").param1; }
    // Jumps the clock and then runs one step, in which the helper can notice the new time.
    void wait(double seconds) {
        game.platform().passTime(seconds);
        game.step();
    }

    gui::Text& timeTf = gui::make<gui::Text>();
    UIBtnYellowGem& gemBtn = place(UIBtnYellowGem::CreateInstance(), "skipBtn");
    // Declared after the button, whose address it takes.
    CdRefreshHelper helper{&gemBtn};
    int skips = 0;
};

TEST_F(Cooldown, CountsDownAndLetsItsEndStartTheNext) {
    start(25 * 3600);
    EXPECT_EQ(timeTf.text(), "25:00:00");

    int ends = 0;
    // Starting a wait inside the callback must survive the end of the old one. The guard lets the
    // second end pass, so the chain stops at two.
    helper.onCdEnd = [&] {
        if (++ends == 1)
            start(3599);
    };
    start(2);
    ASSERT_TRUE(game.runUntil([&] { return ends == 1; }));
    EXPECT_EQ(timeTf.text(), "59:59");
    EXPECT_TRUE(helper.isInCd());

    // One second more than the 3599 that the callback started.
    wait(3600);
    game.run(3);
    EXPECT_EQ(timeTf.text(), "");
    EXPECT_EQ(ends, 2);
}

TEST_F(Cooldown, IsSkippedForGemsOrWithOneTooFewAfterAVideo) {
    start(secondsFor(3));
    setGems(3);
    game.tap("skipBtn").tap("yesBtn");
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(skips, 1);

    // The skip callback just counts, so the same wait is still running and costs three gems again.
    // The video's reward joins the two gems before the three are taken.
    setGems(2);
    game.tap("skipBtn").tap("playBtn").run(kVideoSeconds);
    EXPECT_EQ(gems(), 2 + coef("rewardedAd").param1 - 3);
    EXPECT_EQ(skips, 2);
}

TEST_F(Cooldown, ASkipConfirmedLateCostsOnlyWhatIsLeftOfThatWait) {
    helper.onCdEnd = [this] { start(secondsFor(8)); };
    setGems(20);
    start(secondsFor(3));
    game.tap("skipBtn");
    // Two of the three gems' worth pass while the question is open, so confirming costs one: 20
    // becomes 19.
    wait(secondsFor(2));
    game.tap("yesBtn");
    EXPECT_EQ(gems(), 19);

    game.tap("skipBtn");
    // The first wait ends under the open question and onCdEnd starts one worth eight gems. The
    // late yes belongs to the old wait, so it neither pays for the new one nor skips it.
    wait(secondsFor(1));
    game.tap("yesBtn");
    EXPECT_EQ(gems(), 19);
    EXPECT_EQ(skips, 1);
}

TEST_F(Cooldown, AVideoThatOutlastsThePanelPaysAndSpendsNothing) {
    start(secondsFor(3));
    setGems(0);
    game.tap("skipBtn").tap("playBtn").run(1);
    // The button goes one second into the video. The reward still arrives, but there is no longer
    // a wait to spend it on.
    gemBtn.dispose();
    game.run(kVideoSeconds);
    EXPECT_EQ(gems(), coef("rewardedAd").param1);
    EXPECT_EQ(skips, 0);
}

TEST_F(Widgets, AHeldStepperSpeedsUpAndKeepsItsBounds) {
    auto& stepper = place(UINumStepper::CreateInstance(), "stepper");
    game.tap("stepper/minusBtn");
    EXPECT_EQ(game.textOf("stepper/numTf"), "1");

    std::vector<int> steps;
    // Records a step size when it differs from the one before, so 1, 1, 10, 10, 30 is kept as 1,
    // 10, 30. `last` starts at the stepper's lowest number.
    stepper.valueChanged.addListener(this, [&, last = 1](int num) mutable {
        const int step = num - std::exchange(last, num);
        if (steps.empty() || steps.back() != step)
            steps.push_back(step);
    });
    game.press(game.find("stepper/addBtn")->globalBounds().center());
    game.run(6);
    game.release();
    const int reached = stepper.num();
    game.run(1);
    EXPECT_EQ(steps, (std::vector{1, 10, 30}));
    EXPECT_EQ(stepper.num(), reached);

    stepper.step = 100;
    // A full step would pass the limit by 99, so the number must stop at `max`.
    stepper.setNum(stepper.max - 1);
    game.tap("stepper/addBtn");
    EXPECT_EQ(stepper.num(), stepper.max);
}

TEST_F(Widgets, ATargetHasOneRedDotWhichStaysPutAndEndsWithIt) {
    auto& button = place(UIBtnRed::CreateInstance(), "marked");
    // Counts the button too. The dot therefore lands at index `bare`, and losing both leaves `bare
    // - 1`.
    const int bare = engine().ui().childCount();
    // Removing a dot that was never added must change nothing.
    UIIconBubbleHelper::remove(button);
    UIIconBubbleHelper::cast(button);
    UIIconBubbleHelper::cast(button);
    EXPECT_EQ(engine().ui().childCount(), bare + 1);
    const gui::Widget& dot = engine().ui().childAt(bare);
    const Vec2 corner{button.box().xMax(), button.box().yMin()};
    EXPECT_EQ(dot.position(), corner);
    button.setPosition(button.position() + Vec2{40, 30});
    game.step();
    EXPECT_EQ(dot.position(), corner) << "the dot stays where it was put";

    button.dispose();
    game.step();
    EXPECT_EQ(engine().ui().childCount(), bare - 1);
}

TEST_F(Widgets, ACounterThatIsInterruptedNeverJumpsBackAndEndsExactly) {
    auto& text = gui::make<gui::Text>();
    TXRollLabelHelper roller(text);
    roller.tweenValue(1000);
    game.run(0.5);
    // Fits an int but not a float, whose neighbours here are 128 apart: it would round to
    // 2000000000 and miss the exact end.
    roller.tweenValue(2'000'000'001);
    // Starting from 1 also catches a counter that falls back to 0 when the second roll interrupts
    // the first.
    for (int frame = 0, last = 1; frame < 70; ++frame, game.step())
        EXPECT_LE(std::exchange(last, std::stoi(text.text())), std::stoi(text.text()));
    EXPECT_EQ(text.text(), "2000000001");
}

} // namespace
} // namespace lk
