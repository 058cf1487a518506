/*
 * Drives the business day by timers. While the business is open, tickMinute() moves the clock on
 * and, depending on the hour, starts dusk, announces resignations or ends the day; endDay() and
 * nextDay() then lead through the night to the next opening. Time runs only while _isOpen is set
 * and _timePaused is not. The methods that restart the clock and the arrivals test this
 * themselves, so both flags must be set before they are called.
 */
#include "scene/DinerSceneView.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/services/SfxService.h"
#include "model/ChatVO.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "scene/MinigameHandover.h"
#include "scene/Pace.h"
#include "scene/SceneUi.h"
#include "scene/Spawners.h"
#include "scene/WaiterDispatch.h"
#include "scene/decoration/DecorationMode.h"
#include "scene/people/VWBaiXing.h"
#include "scene/people/VWEmployee.h"
#include "scene/people/VWMissionNpc.h"

namespace lk {
namespace {

// Counted from nextDay(), which itself runs SceneUi::kSecondsUntilDark after the end of the day.
constexpr double kSecondsUntilMorning = 1;
constexpr int kResignationVariants = 3;

bool isPastLastOrders() {
    return GameFacade::mDay->getMinutes() >= Defines::MINUTES_21_00;
}

} // namespace

// Starting the day

void DinerSceneView::recoveryDay(bool shouldAutoLaunchView) {
    _decoration->forgetLastItemPos();
    if (_dayChangeTask != 0) // the new day will open by itself
        return;
    // A day already under way skips startDayCelue(), which belongs to the beginning of a day.
    if (GameFacade::mDay->getIsYingye())
        startDay(shouldAutoLaunchView);
    else
        startDayCelue(shouldAutoLaunchView);
}

void DinerSceneView::startDayCelue(bool shouldAutoLaunchView) {
    GameFacade::mDiner->startDayCelue();
    startDay(shouldAutoLaunchView);
}

void DinerSceneView::startDay(bool shouldAutoLaunchView) {
    GameFacade::mDiner->startDay();
    if (shouldAutoLaunchView)
        launchYingYe();
}

// Opening and closing

void DinerSceneView::launchYingYe() {
    if (_isOpen || isInGongJiangPuMode() || _minigames->keepsBusinessClosed())
        return;
    _isOpen = true;
    // A pause left over from before is dropped without setTimePaused(), since the floor is still
    // empty. It must happen before the clock is started, which would otherwise refuse.
    _timePaused = false;
    placeStaff();
    startOrRestartTicking();
    // A day resumed after last orders goes straight to dusk and gets no new arrivals.
    if (isPastLastOrders()) {
        beginDusk();
    } else {
        restartSpawners();
        _spawners->respawnInSeatClient();
    }
}

void DinerSceneView::quitYingYe() {
    // The flag falls first, so that the restarts inside setTurboMode(false) find time stopped and
    // do nothing.
    if (!std::exchange(_isOpen, false))
        return;
    setTurboMode(false);
    _spawners->stopShuaBaixing();
    stopTicking();
    // Must come before clearFloor(), while the customers are still there to be counted.
    _spawners->countInterrupted();
    clearFloor();
    _ui->pickupAllRenqi();
}

// The pace

void DinerSceneView::setTurboMode(bool isOn) {
    // Turbo needs an open business to be switched on, but not to be switched off: quitYingYe()
    // does that after clearing _isOpen.
    if (isOn == GameFacade::mDiner->isTurbo() || (isOn && !_isOpen))
        return;
    GameFacade::mDiner->setTurbo(isOn);
    // A running timer keeps the interval it was started with, so arrivals and clock are started
    // anew at the new pace.
    restartSpawners();
    startOrRestartTicking();
    SfxService::setBgm(isOn ? SfxService::BGM_TURBO : SfxService::BGM_YINGYE);
    GameFacade::nTurboMode.dispatch(isOn);
}

void DinerSceneView::setTimePaused(bool isPaused) {
    // The new value is stored before anything restarts, because the restarts read it. Setting the
    // same value twice has no effect.
    if (std::exchange(_timePaused, isPaused) == isPaused)
        return;
    if (isPaused) {
        _spawners->stopShuaBaixing();
        stopTicking();
    } else {
        startOrRestartTicking();
        if (!isPastLastOrders())
            restartSpawners();
    }
    for (const auto& person : _baixingList)
        person->setTimePaused(isPaused);
    for (const auto& [id, employee] : employeeDic)
        employee->setTimePaused(isPaused);
    for (const auto& npc : _npcList)
        npc->setTimePaused(isPaused);
}

void DinerSceneView::restartSpawners() {
    if (isTimeRunning())
        _spawners->startOrRestartShuaBaixing();
}

// The clock

void DinerSceneView::startOrRestartTicking() {
    if (isTimeRunning())
        tickItv = TXTimer::schedule(
            this, [this] { tickMinute(); }, atCurrentPace(Defines::CLOCK_TIME), tickItv);
}

void DinerSceneView::stopTicking() {
    TXTimer::unschedule(tickItv);
}

void DinerSceneView::tickMinute() {
    DayModel& day = *GameFacade::mDay;
    // The clock stands still at closing time, but the ticks go on, so the waiters keep getting
    // commands while the tutorial's customer is served.
    if (day.getMinutes() < Defines::MINUTES_DAYOFF)
        day.tickMinute();
    _waiters->tickCommandXiaoEr();

    if (day.getMinutes() >= Defines::MINUTES_DAYOFF) {
        // The tutorial cannot go on unless its customer is seen through to the till.
        if (!_firstClient || _firstClient->isLeaving())
            endDay();
    } else if (isPastLastOrders() && day.dayPhrase() != DayPhrase::dusk) {
        // The phase test keeps dusk from beginning again with every later tick.
        beginDusk();
    } else if (day.getMinutes() == Defines::MINUTES_ASSIGNQUIT) {
        // Reached only on the tick that lands on this exact minute, so a day resumed later does
        // not repeat the announcements.
        assignQuit();
    }
}

void DinerSceneView::beginDusk() {
    _spawners->stopShuaBaixing();
    GameFacade::mDay->setDayPhrase(DayPhrase::dusk);
}

void DinerSceneView::assignQuit() {
    // This only announces: the rows and the staff on the floor stay as they are.
    for (const auto& employee : GameFacade::mDiner->employeeList())
        if (employee->isQuiting)
            GameFacade::nPeopleChatPanel.dispatch(
                {employee->head, employee->name, randomLocalized("提出辞职", kResignationVariants), {}});
}

// From one day to the next

void DinerSceneView::endDay() {
    // Closing comes before the model ends the day, so that last payments still belong to the old
    // day.
    quitYingYe();
    // quitYingYe() has just counted the interrupted customers for a reopening; after a full day
    // they are not to come back.
    _spawners->forgetInterrupted();
    GameFacade::mDiner->endDay();
    _ui->playNextDayTrans();
    _dayChangeTask = TXTimer::scheduleOnce(
        this, [this] { nextDay(); }, SceneUi::kSecondsUntilDark);
}

void DinerSceneView::nextDay() {
    const auto startMorning = [this] {
        _dayChangeTask = 0;
        startDayCelue(true);
    };
    // The id passes from the fade's task to this one and stays non-zero until startMorning()
    // clears it, so recoveryDay() keeps out all the while. If a mini-game holds the business
    // closed by then, the day starts without opening, and the game's end opens it.
    _dayChangeTask = TXTimer::scheduleOnce(this, startMorning, kSecondsUntilMorning);
    GameFacade::mDay->setToday(GameFacade::mDay->getToday() + 1);
    SfxService::playSfx(SfxService::SFX_NEWDAY);
}

void DinerSceneView::cancelDayChange() {
    TXTimer::unschedule(std::exchange(_dayChangeTask, 0));
}

} // namespace lk
