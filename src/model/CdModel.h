#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <map>

namespace lk {

class Columns;

/// The end of one wait.
struct CdVO {
    /// The kind plus the index.
    int id = 0;
    /// Unix seconds; 0 when cleared.
    std::int64_t realTimestampEnd = 0;

    static constexpr const char* kTable = "CdVO";
    void columns(Columns& c);
};

/// Waits counted in real time: the cinema, training, restocking, the next level.
/// An end is stored as Unix seconds, so a wait runs on while the game is closed.
class CdModel : public Object {
public:
    static constexpr int CD_THEATER = 1000;
    static constexpr int CD_QUALITY_SHICAI = 2000;
    static constexpr int CD_TRAIN_EMPLOYEE = 3000;
    static constexpr int CD_SPECIAL_EQUIP = 4000;
    static constexpr int CD_REFRESH_RECRUIT = 5000;
    static constexpr int CD_LEVEL_UPGRADE = 6000;

    static int calcCdId(int cdType, int cdIndex) { return cdType + cdIndex; }

    void loadCdFromDb();

    void setCd(std::int64_t cdSeconds, int cdType, int cdIndex = 0);
    void clearCd(int cdType, int cdIndex = 0);

    /// 0 for a wait never started, or cleared.
    [[nodiscard]] std::int64_t getCdEndTime(int cdType, int cdIndex = 0) const;
    [[nodiscard]] bool isInCd(int cdType, int cdIndex = 0) const;
    /// True once a wait has run out; false for one never started.
    [[nodiscard]] bool isCdEnd(int cdType, int cdIndex = 0) const;
    [[nodiscard]] bool hasCdRecord(int cdType, int cdIndex = 0) const;

private:
    std::map<int, CdVO> cdDic;
};

} // namespace lk
