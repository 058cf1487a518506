/*
 * Takes one tutorial step through the phrases wait, guide, action and finish, and sends the
 * guide's words to the chat panel. onTimer() opens the step once it is due and closes it once its
 * task is done; a step without a task is closed by calling stepFinish(). Button answers return
 * through onAnswer() to onChoiceChosen(), where NGLesson picks the next line or the task.
 */
#include "model/tutorial/NGStep.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/time/RealTimeUtils.h"
#include "model/tutorial/NewbeGuideModel.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lk {
namespace {

constexpr int kNpcHead = 341;
constexpr const char* kNpcName = "G向导";
constexpr int kChoicesPerStep = 100;

} // namespace

void NGStep::onTimer() {
    if (_phrase == NGStepPhrase::wait && isDue()) {
        _phrase = NGStepPhrase::guide;
        stepDidBegin();
    } else if (_phrase == NGStepPhrase::action && isUserActionDone()) {
        stepFinish();
        GameFacade::nGuideActChanged.dispatch();
    }
}

bool NGStep::isUserActionDone() {
    throw std::logic_error(
        fmt::format("tutorial step {} waits for the player but cannot tell when it is done", _stepId));
}

bool NGStep::isDue() const {
    const std::int64_t lastFinish = GameFacade::mNewbeGuide->lastFinishedStepRealtimestamp();
    return stage().isCalmMoment() && RealTimeUtils::passedSecondsSince(lastFinish) >= _waitTimeSec;
}

void NGStep::onAnswer(int choiceId) {
    // For step id 3 and choice 2 the button id is JUQING_CHAT_GUIDE_BEGIN + 302. The remainder
    // yields 2 only if that base is a multiple of 100; comparing the rebuilt id rejects other
    // steps' answers.
    const int choice = choiceId % kChoicesPerStep;
    if (choiceId == calcUniqueChatChoiceId(choice))
        onChoiceChosen(choice);
}

void NGStep::stepFinish() {
    stepWillFinish();
    _phrase = NGStepPhrase::finish;
    // This replaces the model's current step, so stepDidFinished() relies on the caller's pointer
    // to keep the object alive.
    GameFacade::mNewbeGuide->stepFinish();
    stepDidFinished();
}

void NGStep::oneWordWaitChoice(std::string_view words, int choice) const {
    makeGuideDrama(words, {{calcUniqueChatChoiceId(choice), localized("继续")}});
}

void NGStep::oneWordWaitOk(std::string_view words) {
    makeGuideDrama(words, {});
}

void NGStep::makeGuideDrama(std::string_view words, std::vector<ChatChoice> choices) {
    GameFacade::nPeopleChatPanel.dispatch({kNpcHead, localized(kNpcName), localized(words), std::move(choices)});
}

int NGStep::calcUniqueChatChoiceId(int choice) const {
    return Defines::JUQING_CHAT_GUIDE_BEGIN + _stepId * kChoicesPerStep + choice;
}

void NGStep::waitUserAction() {
    _phrase = NGStepPhrase::action;
    GameFacade::nGuideActChanged.dispatch();
}

TutorialStage& NGStep::stage() {
    return GameFacade::mNewbeGuide->stage();
}

void NGLesson::onChoiceChosen(int choice) {
    // With two lines, choices 0 and 1 speak and offer answers 1 and 2; choice 2 begins the task,
    // and 3 does nothing.
    if (choice < std::ssize(_lines))
        oneWordWaitChoice(_lines[choice], choice + 1);
    else if (choice == std::ssize(_lines))
        beginTask();
}

} // namespace lk
