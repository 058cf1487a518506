/*
 * Checks which missions are offered, the pause between offers, and the way from a visitor's
 * dialogue through the minigame to rewards and unlocks. The fixture starts with the tutorial over.
 * A test clicks on a mission, answers its dialogue line by line, and reports the minigame's result
 * by calling onMinigameEnd, so no minigame is actually played.
 */
#include "ModelTest.h"

#include <set>

namespace lk {
namespace {

class Missions : public ModelTest {
protected:
    Missions() { game.start(tutorialOver()); }

    /// The missions that come up in many draws.
    static std::set<int> offered() {
        std::set<int> ids;
        // The pick is random, hence the many draws. npcRemoved ends an offer so that the next draw
        // can make one, which works only with missionCd at 0.
        for (int draw = 0; draw < 100; ++draw) {
            if (const TXCsvMission* mission = missions().tryStartMission())
                ids.insert(mission->id);
            missions().npcRemoved();
        }
        return ids;
    }

    // The choice ids of the latest dialogue line; at least one line must have been shown.
    std::vector<int> choices() const {
        std::vector<int> ids;
        for (const ChatChoice& choice : chats.back().choices)
            ids.push_back(choice.id);
        return ids;
    }

    /// Mission 1, with two lines for every dialogue but the second of success.
    static const TXCsvMission& twoLineMission() {
        const int story = sheets().jqlanguageList[0].id;
        const int otherStory = sheets().jqlanguageList[1].id;
        // The empty text in the middle is skipped, which is why this story has two lines.
        edit(sheets().jqlanguageDic[story]) = {story, "one", "", "two"};
        edit(sheets().jqlanguageDic[otherStory]) = {otherStory, "thanks"};
        TXCsvMission& mission = edit(sheets().missionDic[1]);
        mission.chat = mission.chatAccept = mission.chatReject = mission.chatFail = {story};
        mission.chatSucc = {story, otherStory};
        // Pairs of item id and amount: 50 popularity, 5 gems and 200 coins.
        mission.rewardItem = {Defines::ITEMID_HAPPY, 50, Defines::ITEMID_GEM, 5, Defines::ITEMID_COIN, 200};
        return mission;
    }
};

TEST_F(Missions, OnlyThoseWhoseConditionsHoldAreOffered) {
    setCoef("missionCd", 0);
    for (const TXCsvMission& row : sheets().missionList) {
        TXCsvMission& mission = edit(row);
        mission.reqLevel = row.id <= 7 ? 1 : 2;
        mission.group = mission.maxTimes = mission.reqPreMissionId = mission.randomWeights = 0;
    }
    const auto mission = [](int id) -> TXCsvMission& { return edit(sheets().missionDic[id]); };
    // Mission 1 may be won once, and 2 waits for that win. Mission 3 has no usable opening
    // dialogue and 4 none for a loss, so neither can be offered.
    mission(1).maxTimes = 1;
    mission(2).reqPreMissionId = mission(2).reqPreMissionTimes = 1;
    mission(3).chat = {0};
    mission(4).chatFail = {};
    mission(5).group = 1;
    // Within a group the weights decide: 5 is alone but has weight 0, and 6 with weight 0 loses to
    // 7 with 3. Missions 1 and 2 are in group 0, where a weight of 0 does not bar them.
    mission(6).group = mission(7).group = 2;
    mission(7).randomWeights = 3;

    EXPECT_EQ(offered(), (std::set{1, 7}));
    missions().finishMission(1);
    EXPECT_EQ(offered(), (std::set{2, 7}));
}

TEST_F(Missions, OneIsOnOfferAtATimeWithAPauseBetween) {
    setCoef("missionCd", 2);
    EXPECT_TRUE(missions().tryStartMission());
    // Longer than the pause, to show that it does not run while an offer stands.
    game.run(3);
    EXPECT_FALSE(missions().tryStartMission());
    missions().npcRemoved();
    game.run(1.9);
    EXPECT_FALSE(missions().tryStartMission());
    game.run(0.2);
    EXPECT_TRUE(missions().tryStartMission());
}

TEST_F(Missions, AClosingWithNoVisitorAboutLeavesThePauseAsItWas) {
    setCoef("missionCd", 2);
    ASSERT_TRUE(missions().tryStartMission());
    missions().clearHappeningMission();
    game.run(1.5);
    // No offer stands now, so neither call may restart the pause that began 1.5 s ago; 1.5 + 0.6 =
    // 2.1 s is then enough.
    missions().clearHappeningMission();
    missions().npcRemoved();
    game.run(0.6);
    EXPECT_TRUE(missions().tryStartMission()) << "only the visitor's leaving starts the pause";

    missions().clearHappeningMission();
    EXPECT_FALSE(missions().tryStartMission()) << "ending an offer still does";
}

TEST_F(Missions, AWinPaysAtOnceAndAnnouncesItsUnlocksEvenIfTheNextDialogueHasEnded) {
    const TXCsvMission& mission = twoLineMission();
    const TXCsvStaticitem& desk = sheets().staticitemDic[1001];
    edit(desk).discountMissionId = edit(desk).discountMissionTimes = 1;
    std::vector<int> events;
    // A launch is recorded as the mission's id and a finish as its negative, so a single list
    // shows their order.
    GameFacade::nLaunchMinigame.addListener(this, [&](const TXCsvMission& row) { events.push_back(row.id); });
    GameFacade::nMissionPostFinish.addListener(this, [&](const TXCsvMission& row) { events.push_back(-row.id); });

    missions().playerClickOnMission(mission);
    for (const std::vector<int>& expected : {std::vector{1}, {2, 3}, {21}, {4}}) {
        EXPECT_EQ(choices(), expected);
        answer();
    }
    // The rewards are checked before the closing dialogue is answered, while the finish event
    // comes only after it.
    missions().onMinigameEnd(true);
    EXPECT_EQ(std::tuple(diner().getRenQi(), items().getItemNum(Defines::ITEMID_GEM), stats().shouru),
              std::tuple(50, 5, 200));
    EXPECT_EQ(chats.back().words, "thanks");
    answer();
    EXPECT_EQ(events, (std::vector{1, -1}));

    missions().playerClickOnMission(mission);
    answer();
    // Picks the second choice, which declines the mission. The whole dialogue is over before the
    // unlock's box appears, and the box must still come, once.
    answer(1);
    answer();
    EXPECT_EQ(choices(), std::vector{32});
    answer();
    EXPECT_TRUE(boxes.empty());
    game.run(1.1);
    const std::string discount = localizedFormat("staticItemDiscountUnlocked", desk.name);
    EXPECT_EQ(std::ranges::count(boxes, discount), 1);

    missions().playerClickOnMission(mission);
    missions().onMinigameEnd(true);
    answer();
    answer();
    game.run(1.1);
    // The launch, the first finish and the second finish. Here the result is reported without
    // going through the dialogue, so there is no second launch.
    EXPECT_EQ(events.size(), 3U);
    EXPECT_EQ(std::ranges::count(boxes, discount), 1) << "a second win unlocks it again";
}

TEST_F(Missions, ALossGivesNothing) {
    missions().playerClickOnMission(twoLineMission());
    missions().onMinigameEnd(false);
    EXPECT_EQ(choices(), std::vector{5});
    answer();
    EXPECT_EQ(chats.back().words, "two");
    answer();
    game.run(1.1);
    EXPECT_EQ(missions().getNumSuccTimes(1), 0);
    EXPECT_EQ(diner().getRenQi(), 0);
    EXPECT_TRUE(boxes.empty());
}

} // namespace
} // namespace lk
