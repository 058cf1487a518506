/*
 * Plays the game by polling its state and acting through the helpers that share one pair of hands.
 * followGuideThrough() takes the tutorial a step at a time: it passes time until the guide waits
 * for an action, answers the windows and leaves the step to doGuidesTask() if it has not moved on
 * by itself. passTimeUntil() is the waiting loop behind both the tutorial and playMission(), and
 * does small chores meanwhile. A wait that outlasts its limit throws Stuck.
 */
#include "support/app/player/Player.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "model/CaiYaoModel.h"
#include "model/DinerModel.h"
#include "model/RenCaiModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "ui/UIOnceWin.h"

namespace lk {
namespace {

constexpr double kGlanceSeconds = 0.25;
constexpr double kGuidesLookSeconds = 1.1;
constexpr double kLongestStepSeconds = 300;
constexpr double kLongestWaitForVisitor = 600;

const NewbeGuideModel& guide() {
    return *GameFacade::mNewbeGuide;
}

std::vector<std::string> candidateNames() {
    std::vector<std::string> names;
    for (const auto& candidate : GameFacade::mRenCai->todayRencaiList())
        names.push_back(candidate->name);
    return names;
}

/// Preferably a waiter, as the guide asks.
const EmployeeVO& someoneWithoutGear() {
    // Pairs compare by their first member, so the lowest equipCsvId wins and the type only breaks
    // ties, where false sorts before true: (0, false) beats (0, true). The result is dereferenced
    // at once, so there must be an employee.
    return *std::ranges::min(GameFacade::mDiner->employeeList(), {}, [](const auto& employee) {
        return std::pair(employee->equipCsvId, employee->type != Defines::ETYPE_XiaoEr);
    });
}

} // namespace

void Player::followGuideThrough(int step) {
    const auto isFinished = [step] { return guide().isGuideStepFinished(step); };
    while (!isFinished()) {
        const int current = guide().curStepId();
        const auto hasMovedOn = [current] { return guide().curStepId() != current; };
        // A step can also end without any action, so either outcome stops the wait; in the first
        // case the loop starts over with the new step.
        passTimeUntil([&] { return hasMovedOn() || guide().isWaitingAction(current); },
                      "the guide in step " + std::to_string(current), kLongestStepSeconds);
        if (hasMovedOn())
            continue;
        reader.answerAllWindows();
        // The task may have been done before a restart, which the guide notices at her next look.
        if (!hands.game().runUntil(hasMovedOn, kGuidesLookSeconds))
            doGuidesTask(current);
        hands.waitUntil(hasMovedOn, "the end of step " + std::to_string(current));
    }
}

void Player::finishTutorial() {
    while (!guide().isAllGuideFinished())
        followGuideThrough(guide().curStepId());
}

// A step without a case here does nothing, and the caller then waits for the guide to move on by
// herself, throwing Stuck if she does not.
void Player::doGuidesTask(int step) {
    const TXCsvCoef& props = sheets().coefDic["guide"];
    switch (step) {
    case Defines::GUIDE_Recruit: return errands.hire(candidateNames());
    case Defines::GUIDE_WaiterSpeed: return errands.equip(someoneWithoutGear(), props.param1);
    case Defines::GUIDE_BuyShiCai: return errands.buyIngredients({{props.param2}});
    case Defines::GUIDE_BuyDesk:
        return decorator.furnish({plainest(Defines::STATICITEM_TYPE_DESK), plainest(Defines::STATICITEM_TYPE_CHAIR)});
    case Defines::GUIDE_PropsStore: return errands.browseGear();
    case Defines::GUIDE_YanFa: return errands.developDish(cheapestLesson());
    case Defines::GUIDE_Train:
        errands.startTraining(*GameFacade::mDiner->employeeList().at(0));
        gamer.playMinigame();
        return;
    }
}

void Player::passTimeUntil(const std::function<bool()>& condition, std::string_view awaited, double seconds) {
    const HeadlessPlatform& clock = hands.game().platform();
    const double deadline = clock.realSeconds() + seconds;
    while (!condition()) {
        if (clock.realSeconds() > deadline)
            throw Stuck("waited in vain for " + std::string(awaited));
        const bool isOnTheirOwn = guide().curStepId() == Defines::GUIDE_Recruit;
        const bool isFreeToLookAround = guide().isGuideStepFinished(Defines::GUIDE_FirstClient);
        // The chain stops at the first chore that does something, so a round holds one action at
        // most and windows come before the rest. Time is passed here only when nothing was done;
        // otherwise the condition is tested again right away.
        const bool hasActed = reader.answerWindow() || floor.followGuideSquare() ||
                              (isOnTheirOwn && floor.serveByHand()) || (isFreeToLookAround && floor.collectHeart());
        if (!hasActed)
            hands.think(kGlanceSeconds);
    }
}

void Player::playMission() {
    // The greeting is part of the condition, so it is tried at the start of each round. The loop
    // ends while the visitor's window is still open, before answerWindow() could take it, and the
    // next line answers it.
    passTimeUntil([this] { return floor.greetVisitor() && UIOnceWin::numOnceWin > 0; }, "a visitor",
                  kLongestWaitForVisitor);
    reader.answerAllWindows();
    gamer.playMinigame();
}

int Player::plainest(int type) {
    // Rows of the wanted kind sort first whatever they cost: (false, 50) beats (true, 10). The
    // kind needs at least one row, or the cheapest row of another kind comes out.
    return std::ranges::min(sheets().staticitemList, {},
                            [type](const TXCsvStaticitem& row) { return std::pair(row.type != type, row.price); })
        .id;
}

int Player::cheapestLesson() {
    const TXCsvCaiyao* cheapest = nullptr;
    for (const CaiYaoGroupVO& group : GameFacade::mCaiYao->getShiCaiCaiYaoGroupList()) {
        const TXCsvCaiyao* dish = sheets().caiyaoDic.find(group.waitDevCsvId);
        // Groups whose waitDevCsvId has no row in the sheet are passed over, and of equal prices
        // the first stays.
        if (dish && (!cheapest || dish->developPrice < cheapest->developPrice))
            cheapest = dish;
    }
    return cheapest ? cheapest->id : 0;
}

} // namespace lk
