/*
 * Starts mini-games from the diner, by mission or by training, and checks that the diner comes
 * back as it should. A launch records the wins, customers, cash or skills of the moment, and
 * expectReturn compares them with the state after the result. The listener added in the
 * constructor collects results in `_results`, which noteLaunch empties for the next play. So
 * expectReturn belongs after one of the start methods and a finished play.
 */
#include "support/app/MinigameDriver.h"

#include "engine/gui/Widget.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "minigames/frame/MinigameController.h"
#include "model/DinerModel.h"
#include "model/EmployeeVO.h"
#include "model/MissionModel.h"
#include "model/OwnItemsModel.h"
#include "scene/DinerSceneView.h"
#include "scene/people/VWBaiXing.h"
#include "support/foundation/SheetEdits.h"
#include "support/model/PreparedSaves.h"
#include "ui/UIOnceWin.h"

#include <gtest/gtest.h>

#include <climits>

namespace lk {
namespace {

constexpr int kMostLines = 12;
constexpr double kLongestWaitForVisitor = 600;
constexpr double kFadeOutSeconds = 1.1;
constexpr double kLongestWaitForCustomer = 120;

// Follows each mission's gameId to its scene and returns the first match. The reference points
// into the sheets, which lets startMissionFromBubble compare addresses.
const TXCsvMission& missionPlayedIn(std::string_view scenename) {
    for (const TXCsvMission& mission : sheets().missionList)
        if (sheets().minigameDic[mission.gameId].scenename == scenename)
            return mission;
    throw std::invalid_argument("no mission is played in " + std::string(scenename));
}

// Rewards alternate between item id and count, so a coin id followed by 50 gives 50. Without a
// coin entry the answer is 0.
int coinsFor(const TXCsvMission& mission) {
    for (std::size_t i = 0; i < mission.rewardItem.size(); i += 2)
        if (mission.rewardItem[i] == Defines::ITEMID_COIN)
            return mission.rewardItem[i + 1];
    return 0;
}

} // namespace

MinigameDriver::MinigameDriver(HeadlessPlatform::Settings settings) : GameDriver(std::move(settings), tutorialOver()) {
    GameFacade::nMinigameFinish.addListener(&_listener, [this](bool isWon) { _results.push_back(isWon); });
}

void MinigameDriver::startMission(std::string_view scenename) {
    noteLaunch(&missionPlayedIn(scenename));
    GameFacade::mMission->playerClickOnMission(*_mission);
    acceptMission();
}

void MinigameDriver::startMissionFromBubble(std::string_view scenename) {
    const TXCsvMission& played = missionPlayedIn(scenename);
    // Puts the other missions out of reach by level, so that a visitor can only bring the wanted
    // one.
    for (const TXCsvMission& mission : sheets().missionList)
        edit(mission).reqLevel = &mission == &played ? 0 : INT_MAX;
    noteLaunch(&played);
    const auto isBubbleInReach = [this] {
        const gui::Widget* bubble = find("MissionBubble");
        return bubble && Rect{160, 240, 320, 480}.contains(bubble->localToRoot());
    };
    if (!runUntil(isBubbleInReach, kLongestWaitForVisitor))
        throw std::runtime_error("no visitor came");
    tap("MissionBubble");
    acceptMission();
}

void MinigameDriver::acceptMission() {
    // Taps through the conversation until the diner has a mini-game. If twelve lines are not
    // enough, waitForScene reports the failure by throwing.
    for (int line = 0; line < kMostLines && !GameFacade::vDiner->minigame(); ++line) {
        waitForWindows();
        // Counted again before each tap because any of them may launch the game, and customers
        // move between lines. The last count is the one that holds.
        _customersSentAway = countCustomers();
        tap(sees("btnL") ? "btnL" : "btnC");
    }
    waitForScene();
    run(kFadeOutSeconds);
}

void MinigameDriver::startTraining(int job) {
    // Must come before `_trainee` is set, since it clears it.
    noteLaunch(nullptr);
    _customersSentAway = countCustomers();
    // Takes the first employee with this job. With none, nothing is dispatched and waitForScene
    // throws.
    for (const auto& employee : GameFacade::mDiner->employeeList()) {
        if (employee->type == job) {
            _trainee = employee;
            _traineeSkillsBefore = skillsOf(*employee);
            GameFacade::nLaunchMinigameForTraining.dispatch(employee);
            break;
        }
    }
    waitForScene();
}

void MinigameDriver::expectReturn(bool isWon) {
    ASSERT_TRUE(runUntil([this] { return !_results.empty(); }));
    // Counted as soon as the result is in. The seated must match exactly, while the total may grow
    // by customers who have newly arrived.
    const auto [seated, entering] = countCustomers();
    EXPECT_EQ(seated, _customersSentAway.first) << "the seated customers sit down again";
    EXPECT_GE(seated + entering, _customersSentAway.first + _customersSentAway.second);
    if (_trainee) {
        if (isWon)
            EXPECT_GT(skillsOf(*_trainee), _traineeSkillsBefore) << "a won training teaches";
        else
            EXPECT_EQ(skillsOf(*_trainee), _traineeSkillsBefore) << "a lost training teaches nothing";
    }
    if (_mission) {
        EXPECT_EQ(GameFacade::mMission->getNumSuccTimes(_mission->id), _winsBefore + (isWon ? 1 : 0));
        EXPECT_EQ(GameFacade::mDiner->getCash(), _cashInGame + (isWon ? coinsFor(*_mission) : 0));
        EXPECT_EQ(UIOnceWin::numOnceWin, 1) << "only the visitor should be speaking";
    }
    // Runs on only after the customer and cash checks, so that these seconds cannot disturb them.
    // A result dispatched a second time would then show in `_results`.
    run(3);
    EXPECT_EQ(_results, std::vector{isWon});
    EXPECT_FALSE(MinigameController::running);
    EXPECT_EQ(find("quitBtn"), nullptr);
    EXPECT_TRUE(sees("top"));
    EXPECT_EQ(platform().audio().playlist, SfxService::BGM_YINGYE);
}

std::pair<int, int> MinigameDriver::countCustomers() {
    std::pair<int, int> count;
    for (const auto& person : GameFacade::vDiner->baixingList()) {
        count.first += person->isInterruptSitting() ? 1 : 0;
        count.second += person->isInterruptEntering() ? 1 : 0;
    }
    return count;
}

int MinigameDriver::gems() const {
    return GameFacade::mOwnItems->getItemNum(Defines::ITEMID_GEM);
}

void MinigameDriver::setGems(int count) {
    // Goes through the model's own add and use calls with the difference only: from 5 to 2 uses 3,
    // and an equal count does nothing.
    if (count > gems())
        GameFacade::mOwnItems->addItem(Defines::ITEMID_GEM, 0, count - gems());
    else if (count < gems())
        GameFacade::mOwnItems->useItem(Defines::ITEMID_GEM, 0, gems() - count);
}

// Counts from the latest mini-game start, because waitForScene clears the recorded sounds.
int MinigameDriver::timesHeard(std::string_view sound) {
    return static_cast<int>(std::ranges::count(platform().audio().sounds, sound));
}

// The sum shows that skills grew, not which one did.
int MinigameDriver::skillsOf(const EmployeeVO& employee) {
    return employee.minjie + employee.jisuan + employee.chuyi + employee.meili;
}

void MinigameDriver::noteLaunch(const TXCsvMission* mission) {
    // A customer or two at the tables, to be sent away and brought back.
    if (!runUntil([] { return countCustomers().first > 0; }, kLongestWaitForCustomer))
        throw std::runtime_error("no customer sat down");
    // Without this, expectReturn would accept the result of an earlier play at once.
    _results.clear();
    _mission = mission;
    _trainee = nullptr;
    _winsBefore = mission ? GameFacade::mMission->getNumSuccTimes(mission->id) : 0;
}

void MinigameDriver::waitForScene() {
    if (!runUntil([] { return static_cast<bool>(MinigameController::running); }))
        throw std::runtime_error("the mini-game never started");
    // Cash is noted here and not in noteLaunch, because the diner keeps running during the
    // conversation and may earn in the meantime.
    _cashInGame = GameFacade::mDiner->getCash();
    platform().audio().sounds.clear();
}

} // namespace lk
