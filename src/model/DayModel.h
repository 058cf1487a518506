#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace lk {

class Columns;

/// The day and its clock, as saved.
struct DayVO {
    int id = 1;
    int day = 1;
    /// Game minutes since 09:00.
    int minute = 0;
    /// Today's business has begun.
    bool isYingye = false;
    /// Today's wages have been paid.
    bool hasPaidGongZi = false;
    /// Unix seconds at which this row was last written.
    std::int64_t realTimestamp = 0;

    /// For the log.
    [[nodiscard]] std::string toString() const;

    static constexpr const char* kTable = "DayVO";
    void columns(Columns& c);
};

enum class DayPhrase {
    /// Launched, and the day not yet resumed.
    none = 0,
    /// Open for business.
    yingye = 1,
    /// From 21:00: nobody new arrives.
    dusk = 2,
    /// The start of the day, when wages are paid.
    celue = 3,
};

/// The day number, the game clock and the phase of the day. A tick alone is not saved: the minute is
/// written with the next saveDayTime().
class DayModel : public Object {
public:
    void loadDayTime();
    [[nodiscard]] const DayVO& dayVO() const { return _dayVO; }
    /// Writes the row, stamped with the real time from which an absence is counted.
    void saveDayTime();
    /// Seconds, despite the name.
    [[nodiscard]] std::int64_t passedMsSinceLastSave() const;

    [[nodiscard]] int getToday() const { return _dayVO.day; }
    /// Begins a day: 09:00, wages unpaid, business not open.
    void setToday(int today);
    void setToday(int today, int minutes);

    [[nodiscard]] bool getIsYingye() const { return _dayVO.isYingye; }
    void setIsYingye(bool yes);
    [[nodiscard]] bool getHasPaidGongZi() const { return _dayVO.hasPaidGongZi; }
    void setHasPaidGongZi(bool yes);

    [[nodiscard]] DayPhrase dayPhrase() const { return _dayPhrase; }
    void setDayPhrase(DayPhrase phrase) { _dayPhrase = phrase; }

    [[nodiscard]] int getMinutes() const { return _dayVO.minute; }
    void tickMinute();
    /// As "09:05".
    [[nodiscard]] std::string getClockTime() const;

    [[nodiscard]] std::string getWeekday() const { return getWeekday(getToday()); }
    static std::string getWeekday(int day);
    [[nodiscard]] std::string getWeekdayShort() const { return getWeekdayShort(getToday()); }
    static std::string getWeekdayShort(int day);

private:
    DayVO _dayVO;
    DayPhrase _dayPhrase = DayPhrase::none;
};

} // namespace lk
