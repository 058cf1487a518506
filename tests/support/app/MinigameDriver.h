#pragma once

#include "support/app/GameDriver.h"

#include <memory>

namespace lk {

struct EmployeeVO;
struct TXCsvMission;

/// A restaurant past its tutorial, from which the player goes into a mini-game and comes back.
///
///     MinigameDriver game;
///     game.startMission("BlockShift");
///     game.tap("yesBtn").tap("quitBtn").tap("yesBtn");
///     game.expectReturn(false);
class MinigameDriver : public GameDriver {
public:
    explicit MinigameDriver(HeadlessPlatform::Settings settings = {});

    /// Talks through the first mission that is played in this scene, and runs until the fade has lifted.
    void startMission(std::string_view scenename);
    /// The same the long way, once no other visitor is on the floor: lets only that mission be offered,
    /// waits for its visitor and taps the bubble.
    void startMissionFromBubble(std::string_view scenename);
    /// Trains an employee of that job, and runs until the scene is loaded.
    void startTraining(int job);
    /// Runs until the restaurant is back. Fails the test unless the play reported this result once, left
    /// nothing of itself behind, paid a mission's reward or trained the employee for a win and only for a
    /// win, and brought back the customers whom it had sent away.
    void expectReturn(bool isWon);

    int gems() const;
    void setGems(int count);
    /// How often a sound was played since the mini-game was launched.
    int timesHeard(std::string_view sound);
    /// What nMinigameFinish has carried since the launch.
    const std::vector<bool>& results() const { return _results; }

private:
    void noteLaunch(const TXCsvMission* mission);
    void acceptMission();
    void waitForScene();
    /// The customers who are seated and who are on their way to a seat, now.
    static std::pair<int, int> countCustomers();
    static int skillsOf(const EmployeeVO& employee);

    Object _listener;
    std::vector<bool> _results;
    const TXCsvMission* _mission = nullptr;
    int _winsBefore = 0;
    int _cashInGame = 0;
    std::pair<int, int> _customersSentAway;
    std::shared_ptr<EmployeeVO> _trainee;
    int _traineeSkillsBefore = 0;
};

} // namespace lk
