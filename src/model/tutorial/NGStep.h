#pragma once

#include "model/ChatVO.h"

#include <cstdint>
#include <span>

namespace lk {

class TutorialStage;

/// One step of the tutorial. It waits for its time and a calm moment, has the guide speak, and then
/// either ends with the guide's last line or waits for the player to do what was asked.
class NGStep {
public:
    enum class NGStepPhrase { wait = 0, guide = 1, action = 2, finish = 3 };

    NGStep(const NGStep&) = delete;
    NGStep& operator=(const NGStep&) = delete;
    virtual ~NGStep() = default;

    [[nodiscard]] NGStepPhrase phrase() const { return _phrase; }

    /// Once a second: begins the step, or finishes it, when the time has come.
    void onTimer();
    /// Passes on the answers to this step's own lines, and ignores all others.
    void onAnswer(int choiceId);
    /// Makes the next step current. The caller keeps this one alive meanwhile.
    void stepFinish();

protected:
    static constexpr std::int64_t kUsualWaitSeconds = 10;

    /// `waitTimeSec` is the real time that must have passed since the step before finished.
    explicit NGStep(int stepId, std::int64_t waitTimeSec = kUsualWaitSeconds)
        : _stepId(stepId), _waitTimeSec(waitTimeSec) {}

    virtual void stepDidBegin() = 0;
    virtual void onChoiceChosen(int choice) = 0;
    virtual void stepWillFinish() {}
    virtual void stepDidFinished() {}
    /// Asked only of a step that has called waitUserAction(), which must answer it: this one throws, so
    /// that a step which forgot is seen at once rather than waiting for ever.
    virtual bool isUserActionDone();

    /// Says the text of a key, with one button that answers `choice`.
    void oneWordWaitChoice(std::string_view words, int choice) const;
    /// Says the text of a key, with an OK button that finishes the step.
    static void oneWordWaitOk(std::string_view words);
    void waitUserAction();
    static TutorialStage& stage();

private:
    static void makeGuideDrama(std::string_view words, std::vector<ChatChoice> choices);
    [[nodiscard]] int calcUniqueChatChoiceId(int choice) const;
    [[nodiscard]] bool isDue() const;

    int _stepId;
    std::int64_t _waitTimeSec;
    NGStepPhrase _phrase = NGStepPhrase::wait;
};

/// The usual step: the guide says some lines, one after the other, and then sets the player a task.
class NGLesson : public NGStep {
protected:
    using Lines = std::span<const char* const>;

    NGLesson(int stepId, Lines lines, std::int64_t waitTimeSec = kUsualWaitSeconds)
        : NGStep(stepId, waitTimeSec), _lines(lines) {}

    void stepDidBegin() override { onChoiceChosen(0); }
    void onChoiceChosen(int choice) override;
    /// The last line has been answered.
    virtual void beginTask() = 0;

private:
    /// Keys of texts. The answer to each is the position of the next.
    Lines _lines;
};

} // namespace lk
