#pragma once

#include "engine/core/Object.h"
#include "model/EmployeeVO.h"

namespace lk {

/// The staff market: today's candidates (rencai), and hiring them. The offer is not saved.
class RenCaiModel : public Object {
public:
    [[nodiscard]] const EmployeeList& todayRencaiList() const { return _todayRencaiList; }
    /// Replaces the offer with a fresh draw.
    void calcTodayRencaiList();
    /// Someone on the staff came from this row, or has its name.
    [[nodiscard]] bool hasHired(const TXCsvRencai& row) const;

    /// Hires from the next day start, which pays the first wage.
    void recruitEmployee(std::shared_ptr<EmployeeVO> vo);
    /// Hires at once and pays today's wage; the cash must exceed it.
    void recruitInstantEmployee(std::shared_ptr<EmployeeVO> vo);

    /// The four attributes as markup, the strong ones in green.
    static std::string calcAttrDesc(const EmployeeVO& vo);

private:
    void calcAvailableRencaiList();
    void offerTutorialCandidates();

    EmployeeList _todayRencaiList;
    std::vector<const TXCsvRencai*> availableRencaiList;
    /// Those whom a mission has unlocked.
    std::vector<const TXCsvRencai*> availableSpecialRencaiList;
};

} // namespace lk
