/*
 * Keeps the waits in a map loaded from the save and answers each query by comparing a stored end
 * time with the clock. An end of 0 stands for no wait, whether never started or cleared.
 */
#include "model/CdModel.h"

#include "foundation/time/RealTimeUtils.h"
#include "model/SaveRows.h"

namespace lk {

void CdVO::columns(Columns& c) {
    c("id", id)("realTimestampEnd", realTimestampEnd);
}

void CdModel::loadCdFromDb() {
    cdDic.clear();
    for (const CdVO& row : saveDb().all<CdVO>())
        cdDic[row.id] = row;
}

void CdModel::setCd(std::int64_t cdSeconds, int cdType, int cdIndex) {
    // Kind 3000 with index 7 gives id 3007; an index of 1000 or more would run into the next
    // kind's ids.
    const CdVO row{calcCdId(cdType, cdIndex), RealTimeUtils::calcCdEndTime(cdSeconds)};
    storeRowById(cdDic, row);
    GameFacade::nCdChanged.dispatch(cdType, cdIndex);
}

void CdModel::clearCd(int cdType, int cdIndex) {
    // A cleared wait keeps its row with an end of 0. The signal goes out even if there was none.
    if (const auto found = cdDic.find(calcCdId(cdType, cdIndex)); found != cdDic.end()) {
        found->second.realTimestampEnd = 0;
        saveDb().update(found->second);
    }
    GameFacade::nCdChanged.dispatch(cdType, cdIndex);
}

std::int64_t CdModel::getCdEndTime(int cdType, int cdIndex) const {
    const auto found = cdDic.find(calcCdId(cdType, cdIndex));
    return found == cdDic.end() ? 0 : found->second.realTimestampEnd;
}

bool CdModel::isInCd(int cdType, int cdIndex) const {
    return RealTimeUtils::calcSecondsTillCdEndTime(getCdEndTime(cdType, cdIndex)) > 0;
}

bool CdModel::isCdEnd(int cdType, int cdIndex) const {
    return getCdEndTime(cdType, cdIndex) != 0 && !isInCd(cdType, cdIndex);
}

bool CdModel::hasCdRecord(int cdType, int cdIndex) const {
    return getCdEndTime(cdType, cdIndex) > 0;
}

} // namespace lk
