/*
 * Holds the one saved row of day and clock. The setters change it in memory, write it with a fresh
 * time stamp and, for a new day, announce day and clock after the write. tickMinute() only
 * announces, so minutes since the last save are lost if the game ends before another.
 */
#include "model/DayModel.h"

#include "foundation/Defines.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/time/RealTimeUtils.h"
#include "model/SaveRows.h"

#include <fmt/core.h>

namespace lk {
namespace {

constexpr int kMinutesInHour = 60;
constexpr int kDaysInWeek = 7;

} // namespace

void DayVO::columns(Columns& c) {
    c("id", id)("day", day)("minute", minute)("isYingye", isYingye)("hasPaidGongZi", hasPaidGongZi);
    c("realTimestamp", realTimestamp);
}

std::string DayVO::toString() const {
    return fmt::format("[DayVO {}日{}分 营业{}", day, minute, isYingye);
}

void DayModel::loadDayTime() {
    // DinerModel::init() inserts this row for a new game, so it has to run earlier.
    _dayVO = saveDb().first<DayVO>().value();
}

void DayModel::saveDayTime() {
    _dayVO.realTimestamp = RealTimeUtils::getNowRealWorld();
    saveDb().update(_dayVO);
}

// Each setter that saves also renews the stamp, so an absence must be read before calling one.
std::int64_t DayModel::passedMsSinceLastSave() const {
    return RealTimeUtils::passedSecondsSince(_dayVO.realTimestamp);
}

void DayModel::setToday(int today) {
    // Cleared first, so that the overload below writes them together with the new day. Called
    // directly, that overload leaves both flags as they are.
    _dayVO.isYingye = false;
    _dayVO.hasPaidGongZi = false;
    setToday(today, 0);
}

void DayModel::setToday(int today, int minutes) {
    _dayVO.day = today;
    _dayVO.minute = minutes;
    saveDayTime();
    GameFacade::nGamedataTodayChanged.dispatch();
    GameFacade::nGamedataClockChanged.dispatch();
}

void DayModel::setIsYingye(bool yes) {
    _dayVO.isYingye = yes;
    saveDayTime();
}

void DayModel::setHasPaidGongZi(bool yes) {
    _dayVO.hasPaidGongZi = yes;
    saveDayTime();
}

void DayModel::tickMinute() {
    ++_dayVO.minute;
    GameFacade::nGamedataClockChanged.dispatch();
}

// Minute 125 is two hours and five minutes after 09:00, which gives "11:05".
std::string DayModel::getClockTime() const {
    return fmt::format("{:02}:{:02}", Defines::TIME_MORNING + _dayVO.minute / kMinutesInHour,
                       _dayVO.minute % kMinutesInHour);
}

// Day 7 gives variant 0 and day 8 gives variant 1.
std::string DayModel::getWeekday(int day) {
    return variantLocalized("星期", day % kDaysInWeek);
}

std::string DayModel::getWeekdayShort(int day) {
    return variantLocalized("周", day % kDaysInWeek);
}

} // namespace lk
