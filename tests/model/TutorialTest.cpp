/*
 * Plays the tutorial as a player would, with answers, tasks and waiting, while a recorded stage
 * stands in for the restaurant scene. drive() gives that stage to the guide and starts its driver,
 * and has to be called again after a restart for steps to go on. What a step did is read from the
 * chats, the stage's list of calls, the unlocked features and the guide's own state.
 */
#include "ModelTest.h"

#include "foundation/time/RealTimeUtils.h"
#include "model/tutorial/NGStep.h"

namespace lk {
namespace {

// Notes the order of the calls instead of building anything; clearing isCalm holds the steps back.
struct RecordedStage : TutorialStage {
    bool isCalmMoment() const override { return isCalm; }
    void hideDiner() override { calls.emplace_back("hide"); }
    void createDiner() override { calls.emplace_back("build"); }
    void setTimePaused(bool isPaused) override { calls.emplace_back(isPaused ? "pause" : "resume"); }
    void shuaFirstClient() override { calls.emplace_back("customer"); }
    void focusAtTile(Vec2i) override { calls.emplace_back("focus"); }

    bool isCalm = true;
    Texts calls;
};

class Tutorial : public ModelTest {
protected:
    void drive() {
        // The stage has to be in place before the driver starts, because steps call it.
        guide().setStage(&stage);
        guide().startDrive();
    }

    // Collects the open features in ascending order, so a list compared with it must be sorted
    // too.
    static std::vector<int> unlocked() {
        std::vector<int> ids;
        for (int id = Defines::UNLOCK_XIAOZHEN; id <= Defines::UNLOCK_TRAIN; ++id) {
            if (guide().isUnlocked(id))
                ids.push_back(id);
        }
        return ids;
    }

    /// What has been done so far, and the step to come, survive a restart.
    void restartBetweenSteps() {
        const std::string before = describeState();
        game.restart();
        drive();
        ASSERT_EQ(describeState(), before);
    }

    // Belongs to the fixture and not to the game, so its calls add up across restarts.
    RecordedStage stage;
};

TEST_F(Tutorial, EachStepWaitsSpeaksOpensItsFeaturesAndEndsWithItsTask) {
    game.start();
    drive();
    EXPECT_EQ(chats.at(0).words, localized("G欢迎来到"));
    answer();
    answer();
    ASSERT_TRUE(game.runUntil([] { return guide().isShowingFirstClient(); }, 3.1));
    guide().firstClientWillEnter();
    answer();
    guide().finishFirstClient();
    answer();
    answer();
    EXPECT_EQ(stage.calls, (Texts{"hide", "build", "customer", "focus", "pause", "resume"}));
    restartBetweenSteps();

    // One row for each later step: the pause before it, the lines it speaks, the features it opens
    // and the deed that ends it.
    struct Lesson {
        int step;
        int waitSeconds;
        std::size_t lines;
        std::vector<int> opens;
        std::function<void()> task;
    };
    const auto hireAll = [] {
        while (!market().todayRencaiList().empty())
            market().recruitInstantEmployee(market().todayRencaiList().front());
    };
    const auto equip = [] {
        equipment().useEquipment(*equipment().listOwnEquipments().at(0), diner().employeeList()[0]);
    };
    // The rows stand in the order of play, which is not that of the numbers: step 7 comes last.
    const Lesson lessons[]{
        {3, 60, 6, {1, 2, 4}, hireAll},
        {4, 10, 4, {}, equip},
        {5, 30, 2, {6}, [] { pantry().addShiCaiOwnCount(sheets().coefDic["guide"].param2, 1); }},
        {6,
         20,
         3,
         {5},
         [] {
             buyFurniture(2006, {19, 15});
         }},
        {8, 20, 3, {10}, [] { guide().userClickedPropsStore(); }},
        {10, 10, 3, {12}, [] { guide().onTrainClicked(); }},
        {7, 10, 2, {7}, [] { dishes().develop(*dishes().getCaiYao(102)); }},
    };

    std::vector<int> open{Defines::UNLOCK_EMP_CHANGETYPE};
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.step);
        const std::int64_t lastFinish = RealTimeUtils::getNowRealWorld();
        chats.clear();
        // These two clicks are the tasks of steps 8 and 10. Made before the step has begun, they
        // must not count.
        guide().userClickedPropsStore();
        guide().onTrainClicked();
        ASSERT_TRUE(game.runUntil([&] { return guide().isGuiding(lesson.step); }, 70));
        // Accepts waitSeconds up to one second more, so a 60-second wait may end between 60 and
        // 61.
        EXPECT_NEAR(RealTimeUtils::passedSecondsSince(lastFinish), lesson.waitSeconds + 0.5, 0.5);
        // Nothing opens when a step begins; its features come only after its last line.
        EXPECT_EQ(unlocked(), open);

        for (std::size_t line = 0; line < lesson.lines; ++line)
            answer();
        EXPECT_EQ(chats.size(), lesson.lines);
        // Without the task the step must stay where it is, however the time passes.
        game.run(2);
        ASSERT_TRUE(guide().isWaitingAction(lesson.step));
        open.insert(open.end(), lesson.opens.begin(), lesson.opens.end());
        std::ranges::sort(open);
        EXPECT_EQ(unlocked(), open);

        lesson.task();
        ASSERT_TRUE(game.runUntil([&] { return guide().isGuideStepFinished(lesson.step); }, 1.1));
        restartBetweenSteps();
    }
    EXPECT_EQ(stage.calls.back(), "resume");
    game.restart();
    // The steps above account for nine features, one from the start and eight from the table. With
    // the tutorial over, a restart makes it twelve.
    EXPECT_EQ(unlocked().size(), 12U);
}

TEST_F(Tutorial, AStepBeginsOnlyInACalmMomentAndAgainAfterARestart) {
    stage.isCalm = false;
    game.start();
    drive();
    game.run(3);
    EXPECT_TRUE(chats.empty());
    stage.isCalm = true;
    game.run(1.1);
    // A story choice made elsewhere travels over the same notification, and must not move the
    // tutorial to its next line.
    GameFacade::nUIJuqingChosen.dispatch(MissionModel::CHOICE_NEXT);
    EXPECT_EQ(chats.size(), 1U) << "it took someone else's answer for its own";

    answer();
    game.restart();
    drive();
    // A step left halfway is not saved as done, so it starts again from its first line.
    EXPECT_EQ(chats.back().words, localized("G欢迎来到"));
}

TEST_F(Tutorial, AClockSetBackOrPastTheYear2038CannotStallIt) {
    passSeconds(5'000'000'000);
    // Step 1 claims to have ended 100,000 seconds from now. Loading pulls that back to the
    // present, or the next step would wait for more than a day.
    game.start([] { saveDb().insert(NewbeGuideVO{1, RealTimeUtils::getNowRealWorld() + 100'000}); });
    EXPECT_EQ(saveDb().first<NewbeGuideVO>()->data, RealTimeUtils::getNowRealWorld());
    drive();
    EXPECT_FALSE(guide().isShowingFirstClient());
    // The same trouble while the game runs: the finish time now lies in the future again, yet the
    // step must begin within seconds.
    passSeconds(-100'000);
    EXPECT_TRUE(game.runUntil([] { return guide().isShowingFirstClient(); }, 5));
}

/// Sets a task, and forgets to say how to tell that it is done.
class ForgetfulStep final : public NGStep {
public:
    ForgetfulStep() : NGStep(kStepId, 0) {}
    static constexpr int kStepId = 42;

private:
    void stepDidBegin() override { waitUserAction(); }
    void onChoiceChosen(int /*choice*/) override {}
};

TEST_F(Tutorial, AStepThatCannotTellItsTaskIsDoneSaysSoRatherThanWaitForEver) {
    game.start();
    guide().setStage(&stage);
    ForgetfulStep step;
    // The first tick begins the step, which goes straight to waiting for the task; the second is
    // the first to ask whether it is done, and must throw.
    step.onTimer();
    ASSERT_EQ(step.phrase(), NGStep::NGStepPhrase::action);
    try {
        step.onTimer();
        ADD_FAILURE() << "the step waits in silence";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find(std::to_string(ForgetfulStep::kStepId)), std::string::npos)
            << error.what();
    }
}

TEST_F(Tutorial, TheMarkerFinishesItForGoodAndItsDriverNeverStarts) {
    // A marker on one row is enough: loading fills up the other rows, nine in all, and the whole
    // tutorial counts as finished.
    game.start([] { saveDb().insert(NewbeGuideVO{5, NewbeGuideVO::kFinishedMarker}); });
    EXPECT_EQ(saveDb().all<NewbeGuideVO>().size(), 9U);
    game.restart();
    drive();
    GameFacade::nUIJuqingOk.dispatch();
    game.run(2);
    EXPECT_TRUE(guide().isAllGuideFinished());
    EXPECT_TRUE(chats.empty() && stage.calls.empty());
}

} // namespace
} // namespace lk
