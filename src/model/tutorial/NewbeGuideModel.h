#pragma once

#include "foundation/time/TXTimer.h"
#include "model/tutorial/TutorialStage.h"

#include <cstdint>
#include <map>
#include <memory>

namespace lk {

class Columns;
class NGStep;

/// A finished step of the tutorial.
struct NewbeGuideVO {
    /// In place of a time, in any row: the whole tutorial counts as finished.
    static constexpr std::int64_t kFinishedMarker = 1;

    /// The step (GUIDE_...).
    int id = 0;
    /// Unix seconds at which it finished.
    std::int64_t data = 0;

    static constexpr const char* kTable = "NewbeGuideVO";
    void columns(Columns& c);
};

/// The tutorial, which is also the gate of every feature. It drives one step at a time, with a poll
/// each second and the player's answers. Only finished steps are saved, so a restart repeats the current one.
class NewbeGuideModel : public Object {
public:
    /// Until this is called, and once `stage` is gone, the tutorial plays on an empty stage.
    void setStage(TutorialStage* stage) { _stage = stage; }
    TutorialStage& stage() { return _stage ? *_stage : _emptyStage; }

    void loadFromDb();
    /// Brings finish times in the future back to now, so that a clock set back cannot stall the tutorial.
    void fixGuideTime();
    void startDrive();

    /// Whether a feature (UNLOCK_...) may be used yet.
    [[nodiscard]] bool isUnlocked(int unlockId) const;
    [[nodiscard]] bool isAllGuideFinished() const;
    /// GUIDE_..., whether or not its guidance has begun.
    [[nodiscard]] int curStepId() const { return _curStepId; }
    [[nodiscard]] bool isGuideStepFinished(int step) const;
    /// The step is current, and waits for the player to do what it asked.
    [[nodiscard]] bool isWaitingAction(int step) const;
    /// The step is current, and the guide is speaking.
    [[nodiscard]] bool isGuiding(int step) const;
    [[nodiscard]] bool isShowingFirstClient() const;

    // Events that a step waits for. At any other time they do nothing.

    /// The first customer has reached the door.
    void firstClientWillEnter();
    /// The first customer has paid.
    void finishFirstClient();
    /// The equipment shop has been closed.
    void userClickedPropsStore();
    /// A training game has ended, won or lost.
    void onTrainClicked();

    // For the steps.

    /// When the step before the current one finished; 0 for the first.
    [[nodiscard]] std::int64_t lastFinishedStepRealtimestamp() const { return _lastFinishedStepRealTimestamp; }
    /// Records the current step as finished and moves on.
    void stepFinish();

private:
    void finishAllSteps();
    void recalcNextStep();
    void markGuideStepFinish(int step);
    void validateEventListeners();
    void onTimer();
    void onUIJuqingChosen(int choiceId);
    void onUIJuqingOk();

    int _curStepId = 0;
    /// Null once the tutorial is over. Shared, because a step is replaced while it is still running.
    std::shared_ptr<NGStep> _curStep;
    std::int64_t _lastFinishedStepRealTimestamp = 0;
    /// Finish times by step.
    std::map<int, std::int64_t> guideVODic;
    bool isListening = false;
    TaskId timerId = 0;
    Ref<TutorialStage> _stage;
    TutorialStage _emptyStage;
};

} // namespace lk
