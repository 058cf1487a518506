/*
 * Keeps the finish time of each tutorial step, works out from them which step is current, and
 * gates features by the result. loadFromDb() must come first, as it fills the map and creates the
 * step; startDrive() then attaches the timer and the chat signals. From there polls and answers go
 * to the current step, which calls back into stepFinish() to save its time and bring in the next
 * one. When no step is left, the listeners are removed and every feature is open.
 */
#include "model/tutorial/NewbeGuideModel.h"

#include "foundation/Defines.h"
#include "foundation/time/RealTimeUtils.h"
#include "model/SaveRows.h"
#include "model/tutorial/NGSteps.h"

namespace lk {
namespace {

constexpr double kPollSeconds = 1;

// Pairs an id with a factory, so that a step object is made afresh when its turn comes and holds
// no state from an earlier run.
struct StepKind {
    int id;
    std::shared_ptr<NGStep> (*create)();
};

template <class Step>
std::shared_ptr<NGStep> create() {
    return std::make_shared<Step>();
}

/// In the order of play.
constexpr StepKind kSteps[]{
    {Defines::GUIDE_FirstMorning, create<NGFirstMorning>},
    {Defines::GUIDE_FirstClient, create<NGFirstClient>},
    {Defines::GUIDE_Recruit, create<NGRecruit>},
    {Defines::GUIDE_WaiterSpeed, create<NGWaiterSpeed>},
    {Defines::GUIDE_BuyShiCai, create<NGBuyShiCai>},
    {Defines::GUIDE_BuyDesk, create<NGBuyDesk>},
    {Defines::GUIDE_PropsStore, create<NGPropsStore>},
    {Defines::GUIDE_Train, create<NGTrain>},
    {Defines::GUIDE_YanFa, create<NGYanFa>},
};

/// The step that opens a feature, or nothing if it is always open.
std::optional<int> stepThatUnlocks(int unlockId) {
    switch (unlockId) {
    case Defines::UNLOCK_XIAOZHEN:
    case Defines::UNLOCK_EMP_MANAGE:
    case Defines::UNLOCK_RENCAISHICHANG: return Defines::GUIDE_Recruit;
    case Defines::UNLOCK_LIANGHANG: return Defines::GUIDE_BuyShiCai;
    case Defines::UNLOCK_GONGJIANGPU: return Defines::GUIDE_BuyDesk;
    case Defines::UNLOCK_PROPSSTORE: return Defines::GUIDE_PropsStore;
    case Defines::UNLOCK_TRAIN: return Defines::GUIDE_Train;
    case Defines::UNLOCK_YANFA: return Defines::GUIDE_YanFa;
    // GUIDE_END is not in kSteps and its row is dropped on loading, so these three open only
    // through isAllGuideFinished().
    case Defines::UNLOCK_MISSION:
    case Defines::UNLOCK_GUAJI:
    case Defines::UNLOCK_TURBO: return Defines::GUIDE_END;
    default: return std::nullopt;
    }
}

} // namespace

void NewbeGuideVO::columns(Columns& c) {
    c("id", id)("data", data);
}

void NewbeGuideModel::loadFromDb() {
    guideVODic.clear();
    for (const NewbeGuideVO& row : saveDb().all<NewbeGuideVO>()) {
        if (row.data == NewbeGuideVO::kFinishedMarker) {
            finishAllSteps();
            // finishAllSteps() has just rebuilt the map with current times; reading on would
            // overwrite them with the old rows.
            break;
        }
        guideVODic[row.id] = row.data;
    }
    // A row with this id would otherwise pass isGuideStepFinished() and open the features tied to
    // the end too early.
    guideVODic.erase(Defines::GUIDE_END);
    recalcNextStep();
    GameFacade::nUnlockedList.dispatch();
}

void NewbeGuideModel::finishAllSteps() {
    guideVODic.clear();
    // Clears the marker row as well, whatever its id, so the next load finds ordinary finish times
    // and does not rewrite everything again.
    saveDb().execute("DELETE FROM NewbeGuideVO");
    for (const StepKind& step : kSteps)
        markGuideStepFinish(step.id);
}

void NewbeGuideModel::fixGuideTime() {
    const std::int64_t now = RealTimeUtils::getNowRealWorld();
    for (const auto& [step, finishTime] : guideVODic) {
        // If the clock now reads 4000 and a step finished at 5000, its time becomes 4000.
        // Otherwise the next step would first have to wait for the clock to catch up 1000 seconds.
        if (finishTime > now)
            markGuideStepFinish(step);
    }
    // This is a separate copy of one of the map's times, so correcting the map does not correct
    // it.
    _lastFinishedStepRealTimestamp = std::min(_lastFinishedStepRealTimestamp, now);
}

void NewbeGuideModel::startDrive() {
    validateEventListeners();
}

bool NewbeGuideModel::isUnlocked(int unlockId) const {
    const std::optional<int> step = stepThatUnlocks(unlockId);
    // A step that waits for its task already opens its feature, since the player needs the feature
    // to do the task.
    return isAllGuideFinished() || !step || isGuideStepFinished(*step) || isWaitingAction(*step);
}

bool NewbeGuideModel::isAllGuideFinished() const {
    return _curStepId == Defines::GUIDE_END;
}

bool NewbeGuideModel::isGuideStepFinished(int step) const {
    const auto found = guideVODic.find(step);
    // A row whose time is 0 or less counts as not finished.
    return found != guideVODic.end() && found->second > 0;
}

bool NewbeGuideModel::isWaitingAction(int step) const {
    return _curStep && _curStepId == step && _curStep->phrase() == NGStep::NGStepPhrase::action;
}

bool NewbeGuideModel::isGuiding(int step) const {
    return _curStep && _curStepId == step && _curStep->phrase() == NGStep::NGStepPhrase::guide;
}

bool NewbeGuideModel::isShowingFirstClient() const {
    return isGuiding(Defines::GUIDE_FirstClient);
}

void NewbeGuideModel::firstClientWillEnter() {
    // The cast yields null for another step and when the tutorial is over, so the call then does
    // nothing.
    if (const auto step = std::dynamic_pointer_cast<NGFirstClient>(_curStep))
        step->firstClientWillEnter();
}

void NewbeGuideModel::finishFirstClient() {
    if (isShowingFirstClient())
        std::static_pointer_cast<NGFirstClient>(_curStep)->finishFirstClient();
}

void NewbeGuideModel::userClickedPropsStore() {
    if (isWaitingAction(Defines::GUIDE_PropsStore))
        std::static_pointer_cast<NGPropsStore>(_curStep)->userClickedPropsStore();
}

void NewbeGuideModel::onTrainClicked() {
    if (isWaitingAction(Defines::GUIDE_Train))
        std::static_pointer_cast<NGTrain>(_curStep)->onTrainClicked();
}

void NewbeGuideModel::stepFinish() {
    // Must be saved before recalcNextStep(), which reads the map and would otherwise choose the
    // same step again.
    markGuideStepFinish(_curStepId);
    recalcNextStep();
    if (isAllGuideFinished())
        GameFacade::nUnlockedList.dispatch();
    validateEventListeners();
}

// Picks the first unfinished step in table order, whatever is finished after it. With the first,
// second and fourth done, the third becomes current and the time kept is the second's.
void NewbeGuideModel::recalcNextStep() {
    _lastFinishedStepRealTimestamp = 0;
    for (const StepKind& step : kSteps) {
        if (!isGuideStepFinished(step.id)) {
            _curStepId = step.id;
            _curStep = step.create();
            return;
        }
        _lastFinishedStepRealTimestamp = guideVODic.at(step.id);
    }
    _curStepId = Defines::GUIDE_END;
    _curStep = nullptr;
}

void NewbeGuideModel::markGuideStepFinish(int step) {
    const NewbeGuideVO row{step, RealTimeUtils::getNowRealWorld()};
    storeRowById(guideVODic, row, row.data);
}

void NewbeGuideModel::validateEventListeners() {
    const bool shouldListen = _curStep != nullptr;
    // Stores the new state and leaves if it is unchanged, so repeated calls cannot register the
    // listeners or the timer twice.
    if (std::exchange(isListening, shouldListen) == shouldListen)
        return;
    if (!shouldListen) {
        GameFacade::nUIJuqingChosen.removeListener(this);
        GameFacade::nUIJuqingOk.removeListener(this);
        TXTimer::unschedule(timerId);
        return;
    }
    timerId = TXTimer::schedule(
        this, [this] { onTimer(); }, kPollSeconds);
    GameFacade::nUIJuqingChosen.addListener(this, &NewbeGuideModel::onUIJuqingChosen);
    GameFacade::nUIJuqingOk.addListener(this, &NewbeGuideModel::onUIJuqingOk);
    // Polls at once, so a step that is already due begins without waiting for the first tick.
    onTimer();
}

// Each of these holds the step for the length of the call, since finishing replaces it.

void NewbeGuideModel::onTimer() {
    // Comes before the step's own poll, so that isDue() compares against a time that is not in the
    // future.
    fixGuideTime();
    if (const auto step = _curStep)
        step->onTimer();
}

void NewbeGuideModel::onUIJuqingChosen(int choiceId) {
    if (const auto step = _curStep)
        step->onAnswer(choiceId);
}

void NewbeGuideModel::onUIJuqingOk() {
    // OK carries no id, unlike an answer, so the phrase decides: during a task an OK must not
    // finish the step.
    if (const auto step = _curStep; isGuiding(_curStepId))
        step->stepFinish();
}

} // namespace lk
