#pragma once

#include "foundation/time/TXTimer.h"
#include "model/CaiYaoVO.h"

#include <memory>
#include <optional>
#include <vector>

namespace lk {

using CaiYaoList = std::vector<std::shared_ptr<CaiYaoVO>>;

/// The dishes (caiyao): their development, one at a time and in real time, and today's menu, which
/// holds the best developed dish of each ingredient.
class CaiYaoModel : public Object {
public:
    /// Loads every dish and starts watching the development, once a second.
    void loadActiveCaiYao();

    /// Pays and starts developing. Does nothing for a dish already started, or while another is.
    void develop(const CaiYaoVO& vo);
    /// Skips the rest of the wait; the next second's check finishes the dish.
    void finishDeveloping();
    [[nodiscard]] bool isCaiYaoDeveloping() const { return _developing.has_value(); }
    /// Null when no development runs.
    [[nodiscard]] std::shared_ptr<CaiYaoVO> getDevelopingCaiYao() const;
    /// By the clock, now; 0 when no development runs or the running one is due.
    [[nodiscard]] std::int64_t getDevelopingSecondsLeft() const;
    /// Brings the development up to date. True if that finished it.
    bool checkShouldCurDevelopingFinish();

    void refreshTodayCaiYaos();
    /// Finishes a development that is due, then rebuilds the menu.
    void calcTodayCaiYaos();
    [[nodiscard]] const CaiYaoList& todayCaiDan() const { return _todayCaiDan; }
    [[nodiscard]] std::shared_ptr<CaiYaoVO> getRandomCaiYao() const;

    /// Throws for an id that the sheet lacks.
    [[nodiscard]] std::shared_ptr<CaiYaoVO> getCaiYao(int csvId) const;
    [[nodiscard]] std::vector<CaiYaoGroupVO> getShiCaiCaiYaoGroupList() const;
    [[nodiscard]] CaiYaoList getCaiYaoListByShiCaiId(int shiCaiId) const;

private:
    void loadYanFaCaiYaoList();
    void startDrive();
    void calcCdTick();

    /// In the sheet's order.
    CaiYaoList caiYaoDic;
    CaiYaoList _todayCaiDan;
    std::optional<CaiYaoDevVO> _developing;
    TaskId _timerId = 0;
};

} // namespace lk
