#pragma once

#include "model/tutorial/NGStep.h"

namespace lk {

/// The welcome on an empty plot, after which the restaurant is built up.
class NGFirstMorning final : public NGStep {
public:
    NGFirstMorning();

private:
    void stepDidBegin() override;
    void onChoiceChosen(int choice) override;
    void stepWillFinish() override;
};

/// The player serves the first customer by hand. The scene tells the step how far that has come.
class NGFirstClient final : public NGStep {
public:
    NGFirstClient();

    void firstClientWillEnter();
    void finishFirstClient();

private:
    void stepDidBegin() override;
    void onChoiceChosen(int choice) override;
    void stepDidFinished() override;
};

/// Hiring someone for each job, while the world stands still.
class NGRecruit final : public NGLesson {
public:
    NGRecruit();

private:
    void stepDidBegin() override;
    void beginTask() override;
    bool isUserActionDone() override;
    void stepWillFinish() override;
};

/// Putting the guide's gift on an employee.
class NGWaiterSpeed final : public NGLesson {
public:
    NGWaiterSpeed();

private:
    void beginTask() override;
    bool isUserActionDone() override;

    int _guideEquipId = 0;
    int _numOldEquips = 0;
};

/// Buying the ingredient that a new game is short of.
class NGBuyShiCai final : public NGLesson {
public:
    NGBuyShiCai();

private:
    void beginTask() override;
    bool isUserActionDone() override;
};

/// Buying a piece of furniture.
class NGBuyDesk final : public NGLesson {
public:
    NGBuyDesk();

private:
    void beginTask() override;
    bool isUserActionDone() override;
    void stepWillFinish() override;

    std::size_t _numOldStaticItems = 0;
};

/// A look into the equipment shop.
class NGPropsStore final : public NGLesson {
public:
    NGPropsStore();

    void userClickedPropsStore() { _clicked = true; }

private:
    void beginTask() override;
    bool isUserActionDone() override { return _clicked; }
    void stepWillFinish() override;

    bool _clicked = false;
};

/// Training someone, whatever comes of it.
class NGTrain final : public NGLesson {
public:
    NGTrain();

    void onTrainClicked() { _clicked = true; }

private:
    void beginTask() override;
    bool isUserActionDone() override { return _clicked; }

    bool _clicked = false;
};

/// Starting to develop a dish.
class NGYanFa final : public NGLesson {
public:
    NGYanFa();

private:
    void beginTask() override;
    bool isUserActionDone() override;
    void stepWillFinish() override;
};

} // namespace lk
