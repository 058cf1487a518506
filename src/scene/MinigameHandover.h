#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace lk {

class DinerSceneView;
struct EmployeeVO;
struct TXCsvMinigame;
struct TXCsvMission;

/// The restaurant's end of a mini-game, played for a mission or for a training. It closes the business
/// and swaps the restaurant for the game's scene behind the night fade; on nMinigameFinish it swaps
/// them back and passes the result on. A mission whose game has no scene is a video offer instead.
class MinigameHandover : public Object {
public:
    explicit MinigameHandover(DinerSceneView& scene);

    /// The running game's row; null when none runs.
    const TXCsvMinigame* minigame() const { return _minigame; }
    /// The mission's gameParam; 0 for a training.
    int minigameParam() const { return _minigameParam; }
    /// Null for a mission.
    const std::shared_ptr<EmployeeVO>& minigameTrainEmployeeVO() const { return _minigameTrainEmployeeVO; }

    /// From the launch of a scene until the return. During a video offer the business runs on.
    bool keepsBusinessClosed() const { return _state == State::Launching || _state == State::Playing; }

private:
    enum class State { Idle, VideoOffer, Launching, Playing };

    void onLaunchMinigameForMission(const TXCsvMission& mission);
    void onLaunchMinigameForTraining(const std::shared_ptr<EmployeeVO>& employee);
    void launchMinigameInternal();
    void onMinigameEnd(bool isSuccess);
    void onPlayAdMissionEnd(bool isSuccess);
    void rewardTraining();
    void clear();

    DinerSceneView& _scene;
    State _state = State::Idle;
    const TXCsvMinigame* _minigame = nullptr;
    int _minigameParam = 0;
    std::shared_ptr<EmployeeVO> _minigameTrainEmployeeVO;
};

} // namespace lk
