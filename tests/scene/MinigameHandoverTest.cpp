#include "SceneTest.h"

#include "model/MissionModel.h"
#include "scene/camera/CamController.h"

namespace lk {
namespace {

/// Takes the camera over, as a real game does.
class StandInScene : public Scene {
public:
    // Position, size and colour are all changed, so that a restaurant which forgot to restore one
    // of them would be caught.
    void start() override {
        Camera& camera = engine().world().camera();
        camera.setPosition({0, 0});
        camera.orthographicSize = 3;
        camera.backgroundColor = {};
    }
};

class Handover : public SceneTest {
protected:
    void SetUp() override {
        enter(tutorialOver());
        for (const TXCsvMinigame& row : sheets().minigameList)
            engine().world().registerScene(row.scenename, [] { return std::make_unique<StandInScene>(); });
        run(1);
    }

    /// Accepts the first mission that is played as a game, or as a video.
    const TXCsvMission& acceptMission(bool hasScene) {
        // Comparing empty() with hasScene picks a row with a scene name for true and one without
        // for false. The sheets must hold such a mission, as the result is dereferenced straight
        // away.
        const TXCsvMission& mission = *std::ranges::find_if(sheets().missionList, [&](const TXCsvMission& row) {
            return sheets().minigameDic[row.gameId].scenename.empty() != hasScene;
        });
        GameFacade::mMission->playerClickOnMission(mission);
        GameFacade::nUIJuqingChosen.dispatch(MissionModel::CHOICE_BEGIN);
        return mission;
    }

    static std::shared_ptr<EmployeeVO> cashier() { return diner().employeeList().at(1); }
    void train(const std::shared_ptr<EmployeeVO>& employee) {
        GameFacade::nLaunchMinigameForTraining.dispatch(employee);
        // Runs just until the screen is dark, so the caller can go on to finish the game.
        run(SceneUi::kSecondsUntilDark);
    }
};

TEST_F(Handover, AMissionSwapsTheRestaurantForItsSceneAndBack) {
    const Vec2 view = camera().position();
    const Color lawn = camera().backgroundColor;
    seatClient();
    const TXCsvMission& mission = acceptMission(true);
    const std::string& sceneName = sheets().minigameDic[mission.gameId].scenename;
    const int minute = day().getMinutes();
    EXPECT_EQ(scene().minigameParam(), mission.gameParam);
    EXPECT_EQ(ui->fades, 1);
    // The fade is still under way after 0.9 seconds, so the game's scene must not be there yet.
    run(0.9);
    EXPECT_EQ(engine().world().findScene(sceneName), nullptr);

    run(5);
    // Neither a drag nor an hour in the background may reach the restaurant while the game is on:
    // the camera, the minute and the list of reports stay as they were.
    drag({100, 100}, {300, 300});
    scene().goForeground(3600);
    EXPECT_NE(engine().world().findScene(sceneName), nullptr);
    EXPECT_FALSE(ui->isHudShown || stove().isActiveInWorld());
    EXPECT_EQ(camera().position(), Vec2(0, 0));
    EXPECT_EQ(day().getMinutes(), minute);
    EXPECT_TRUE(ui->reports.empty());

    GameFacade::nMinigameFinish.dispatch(true);
    // The second signal finds no game running and must not count the mission twice.
    GameFacade::nMinigameFinish.dispatch(true);
    EXPECT_EQ(GameFacade::mMission->getNumSuccTimes(mission.id), 1);
    EXPECT_EQ(engine().world().findScene(sceneName), nullptr);
    EXPECT_EQ(scene().minigame(), nullptr);
    EXPECT_TRUE(ui->isHudShown && stove().isActiveInWorld() && scene().isOpen());
    EXPECT_EQ(camera().position(), view);
    EXPECT_EQ(camera().backgroundColor, lawn);
    EXPECT_NEAR(camera().orthographicSize, CamController::startingDistance, 0.01);
    // The client seated before the game has kept his place through it.
    EXPECT_EQ(std::ranges::count_if(clients(), &VWBaiXing::isInterruptSitting), 1);
}

TEST_F(Handover, AMissionWithoutASceneIsAVideoAndTheBusinessRunsOn) {
    const TXCsvMission& mission = acceptMission(false);
    EXPECT_NE(scene().minigame(), nullptr);
    EXPECT_EQ(ui->fades, 0);
    // Close to the end of the day, to see that a video, unlike a game with a scene, does not shut
    // the restaurant.
    setMinute(Defines::MINUTES_DAYOFF - 1);
    run(3);
    EXPECT_TRUE(scene().isOpen());

    ui->endVideo(true);
    EXPECT_EQ(GameFacade::mMission->getNumSuccTimes(mission.id), 1);
    EXPECT_EQ(scene().minigame(), nullptr);
}

TEST_F(Handover, ATrainingIsTheAssignedJobsGameAndPaysOnlyWhenWon) {
    const int jisuan = cashier()->jisuan;
    // The game is chosen by the job given for today, which is set here to differ from the
    // cashier's usual work.
    cashier()->typeToday = Defines::ETYPE_XiaoEr;
    train(cashier());
    EXPECT_EQ(scene().minigame()->id, GameFacade::mConfig->GetCoef("minigameForTrain").param2);
    EXPECT_EQ(scene().minigameTrainEmployeeVO(), cashier());
    GameFacade::nMinigameFinish.dispatch(false);
    EXPECT_EQ(cashier()->jisuan, jisuan);
    EXPECT_EQ(ui->trained, nullptr);

    train(cashier());
    GameFacade::nMinigameFinish.dispatch(true);
    EXPECT_GT(cashier()->jisuan, jisuan);
    EXPECT_EQ(ui->trained, cashier());
    EXPECT_EQ(ui->chats.back().words, localized("培训成功"));
}

TEST_F(Handover, ATrainingPutsOffTheNextVisitorOnlyIfItSendsOneAway) {
    const auto visitorComes = [this] {
        // Waits a little longer than one spawn period, so a visitor who is due is not missed by a
        // single step.
        return runUntil([] { return !scene().npcList().empty(); }, Defines::SPAWN_GUOKE_RATE + 0.1);
    };
    const double pause = sheets().coefDic["missionCd"].param1;
    ASSERT_TRUE(visitorComes());
    train(cashier());
    GameFacade::nMinigameFinish.dispatch(false);
    // Two seconds short of the pause, counted from the visitor who was sent away, nobody may have
    // come yet.
    run(pause - 2);
    EXPECT_TRUE(scene().npcList().empty()) << "the visitor sent away starts the pause";

    // Nobody is about when this one begins, and the pause runs out while it is played.
    train(cashier());
    run(0.5);
    GameFacade::nMinigameFinish.dispatch(false);
    // This training sent nobody away, so it starts no new pause and a visitor arrives within one
    // spawn period.
    EXPECT_TRUE(visitorComes());
}

TEST_F(Handover, ADayThatBeginsDuringATrainingWaitsAndMayHaveSeenTheTraineeOff) {
    // Held here because the employee is about to be dismissed, after which cashier() could no
    // longer be relied on to find him.
    const auto trainee = cashier();
    const int jisuan = trainee->jisuan;
    diner().fireEmployee(trainee);
    setMinute(Defines::MINUTES_DAYOFF - 1);
    ASSERT_TRUE(runUntil([] { return !scene().isOpen(); }));
    train(trainee);
    run(5);
    // The new day has to wait for the game to end. Finishing it opens day 2, and the win changes
    // nothing for someone who no longer works here.
    EXPECT_FALSE(scene().isOpen());

    GameFacade::nMinigameFinish.dispatch(true);
    EXPECT_EQ(trainee->jisuan, jisuan);
    EXPECT_EQ(ui->trained, nullptr);
    EXPECT_TRUE(scene().isOpen());
    EXPECT_EQ(day().getToday(), 2);
}

} // namespace
} // namespace lk
