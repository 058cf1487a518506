/*
 * Plays out the tutorial's steps, from the welcome to the first dish in development. The first two
 * steps steer the stage directly and end with an OK line. The others are lessons: after their last
 * line beginTask() calls waitUserAction(), announces the unlocked feature, and leaves it to the
 * timer to ask isUserActionDone(). Steps that judge progress by a change in stock or furniture
 * take their baseline in beginTask(), before that polling starts.
 */
#include "model/tutorial/NGSteps.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "model/CaiYaoModel.h"
#include "model/DinerModel.h"
#include "model/MapModel.h"
#include "model/OwnItemsModel.h"
#include "model/tutorial/TutorialStage.h"

namespace lk {
namespace {

constexpr const char* kRecruitLines[]{"GRecruit1", "GRecruit2", "GRecruit3", "GRecruit4", "GRecruit5", "GRecruit6"};
constexpr const char* kWaiterSpeedLines[]{"G告知服务员敏捷低", "G告知敏捷的作用", "G赠送敏捷道具", "G告知装配道具"};
constexpr const char* kBuyShiCaiLines[]{"G得去小镇的粮行采购", "G粮行介绍"};
constexpr const char* kBuyDeskLines[]{"G可以找小镇工匠铺装修店面", "G我们应该添置桌椅", "G路线越短服务越快"};
constexpr const char* kPropsStoreLines[]{"GPropsStore1", "GPropsStore2", "GPropsStore3"};
constexpr const char* kTrainLines[]{"NGTrain1", "NGTrain2"};
constexpr const char* kYanFaLines[]{"G最后一个秘密", "G新菜肴的好处"};

// Seconds between the end of the step before and the start of each of these.
constexpr std::int64_t kFirstMorningWait = 0;
constexpr std::int64_t kFirstClientWait = 2;
constexpr std::int64_t kRecruitWait = 60;
constexpr std::int64_t kBuyShiCaiWait = 30;
constexpr std::int64_t kBuyDeskWait = 20;
constexpr std::int64_t kPropsStoreWait = 20;

constexpr int kAnswerAtTheDoor = 1;
constexpr int kAnswerAfterPaying = 2;

} // namespace

NGFirstMorning::NGFirstMorning() : NGStep(Defines::GUIDE_FirstMorning, kFirstMorningWait) {}

void NGFirstMorning::stepDidBegin() {
    stage().hideDiner();
    oneWordWaitChoice("G欢迎来到", 1);
}

// Answer 1 brings up the OK line, and that OK finishes the step straight from the guide phrase, so
// no isUserActionDone() is needed here.
void NGFirstMorning::onChoiceChosen(int choice) {
    if (choice == 1)
        oneWordWaitOk("G现在把店面盖起来营业吧");
}

// Runs before the step is recorded as finished, so the restaurant is asked for while this step is
// still the current one.
void NGFirstMorning::stepWillFinish() {
    stage().createDiner();
}

NGFirstClient::NGFirstClient() : NGStep(Defines::GUIDE_FirstClient, kFirstClientWait) {}

void NGFirstClient::stepDidBegin() {
    stage().shuaFirstClient();
}

// Called from outside through the model, as is finishFirstClient(). Between the two the step stays
// in the guide phrase, since it never calls waitUserAction().
void NGFirstClient::firstClientWillEnter() {
    oneWordWaitChoice("NGFirstClient1", kAnswerAtTheDoor);
}

void NGFirstClient::finishFirstClient() {
    oneWordWaitChoice("NGFirstClient2", kAnswerAfterPaying);
    // Time stands still from here until stepDidFinished() releases it, which happens when the
    // player answers and then confirms the last line.
    stage().setTimePaused(true);
}

void NGFirstClient::onChoiceChosen(int choice) {
    if (choice == kAnswerAtTheDoor)
        stage().focusAtTile(GameFacade::mMap->getOutDoorPos());
    else if (choice == kAnswerAfterPaying)
        oneWordWaitOk("NGFirstClient3");
}

void NGFirstClient::stepDidFinished() {
    stage().setTimePaused(false);
}

NGRecruit::NGRecruit() : NGLesson(Defines::GUIDE_Recruit, kRecruitLines, kRecruitWait) {}

// Replaces the lesson's plain opening so that time stops along with the first line. It stays
// stopped through the hiring task, and stepWillFinish() starts it again.
void NGRecruit::stepDidBegin() {
    NGLesson::stepDidBegin();
    stage().setTimePaused(true);
}

void NGRecruit::beginTask() {
    // Must come before the dispatches: isUnlocked() opens these features as soon as the step is in
    // the action phrase, so a listener that asks during the signal already gets true.
    waitUserAction();
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_RENCAISHICHANG);
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_EMP_MANAGE);
}

bool NGRecruit::isUserActionDone() {
    return GameFacade::mDiner->isEveryJobStaffedToday();
}

void NGRecruit::stepWillFinish() {
    stage().setTimePaused(false);
}

NGWaiterSpeed::NGWaiterSpeed() : NGLesson(Defines::GUIDE_WaiterSpeed, kWaiterSpeedLines) {}

void NGWaiterSpeed::beginTask() {
    OwnItemsModel& items = *GameFacade::mOwnItems;
    _guideEquipId = sheets().coefDic["guide"].param1;
    // The gift is given only when none is in stock, so repeating the step after a restart does not
    // hand out a second one while the first is still there.
    if (items.getItemNum(_guideEquipId) <= 0)
        items.addItem(_guideEquipId, Defines::EQUIP_DEFAULT_LEVEL, 1);
    // Read after the gift, so the baseline counts it. With none in stock before, it is 1, and the
    // step is done when the stock falls to 0.
    _numOldEquips = items.getItemNum(_guideEquipId);
    waitUserAction();
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_EMP_MANAGE);
}

bool NGWaiterSpeed::isUserActionDone() {
    return GameFacade::mOwnItems->getItemNum(_guideEquipId) < _numOldEquips;
}

NGBuyShiCai::NGBuyShiCai() : NGLesson(Defines::GUIDE_BuyShiCai, kBuyShiCaiLines, kBuyShiCaiWait) {}

void NGBuyShiCai::beginTask() {
    waitUserAction();
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_LIANGHANG);
}

// This is an absolute amount, not a gain since the task began: a player who already has enough
// passes at the next poll.
bool NGBuyShiCai::isUserActionDone() {
    return GameFacade::mOwnItems->getItemNum(sheets().coefDic["guide"].param2) >= Defines::WARNING_SHICAI_COUNT;
}

NGBuyDesk::NGBuyDesk() : NGLesson(Defines::GUIDE_BuyDesk, kBuyDeskLines, kBuyDeskWait) {}

void NGBuyDesk::beginTask() {
    _numOldStaticItems = GameFacade::mDiner->staticItemList().size();
    waitUserAction();
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_GONGJIANGPU);
}

bool NGBuyDesk::isUserActionDone() {
    // Needs more items than at the start of the task: from 12, the 13th finishes the step, while
    // moving furniture about changes nothing.
    return GameFacade::mDiner->staticItemList().size() > _numOldStaticItems;
}

void NGBuyDesk::stepWillFinish() {
    // Sent a second time at the end. The phrase is still action at this point, so the feature
    // counts as unlocked for listeners throughout.
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_GONGJIANGPU);
}

NGPropsStore::NGPropsStore() : NGLesson(Defines::GUIDE_PropsStore, kPropsStoreLines, kPropsStoreWait) {}

void NGPropsStore::beginTask() {
    waitUserAction();
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_PROPSSTORE);
}

void NGPropsStore::stepWillFinish() {
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_PROPSSTORE);
}

NGTrain::NGTrain() : NGLesson(Defines::GUIDE_Train, kTrainLines) {}

// The two lines of kTrainLines use up choices 0 to 2, so answer 3 falls past both branches of
// NGLesson::onChoiceChosen() and cannot start the task twice.
void NGTrain::beginTask() {
    // The task is already open while this last line shows, and its answer does nothing.
    oneWordWaitChoice("NGTrain3", 3);
    waitUserAction();
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_TRAIN);
}

NGYanFa::NGYanFa() : NGLesson(Defines::GUIDE_YanFa, kYanFaLines) {}

void NGYanFa::beginTask() {
    waitUserAction();
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_YANFA);
}

bool NGYanFa::isUserActionDone() {
    // Asks about the present state and keeps no baseline, so a dish already in development also
    // completes the step.
    return GameFacade::mCaiYao->isCaiYaoDeveloping();
}

void NGYanFa::stepWillFinish() {
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_YANFA);
}

} // namespace lk
