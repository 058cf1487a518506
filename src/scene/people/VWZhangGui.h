#pragma once

#include "scene/people/VWEmployee.h"

#include <deque>

namespace lk {

class VWBaiXing;

enum class TXZhangGuiStatus {
    kZStatusReady = 1,
    kZStatusJisuan, ///< counting a bill
};

/// A cashier (zhanggui), who settles the bills of those queueing at its counter, one at a time.
class VWZhangGui final : public VWEmployee {
public:
    explicit VWZhangGui(const std::shared_ptr<EmployeeVO>& vo) : VWEmployee(vo) {}

    void callZhangGuiServe(VWBaiXing& client);
    /// The length of the queue.
    int getZhangGuiBusyLevel() const { return static_cast<int>(clientQueue.size()); }
    /// Where a customer stands to pay, across the counter.
    Vec2i getZhangGuiServPos() const { return getPosInFrontOfMe(2); }

protected:
    void validateAttr() override;
    void dailySpawn() override;
    void tick() override;

private:
    void beginCounting();
    void finishCounting();
    void lineUp() const;

    TXZhangGuiStatus m_roleStatus = TXZhangGuiStatus::kZStatusReady;
    std::deque<Ref<VWBaiXing>> clientQueue;
    /// Whose bill is being counted.
    Ref<VWBaiXing> targetClient;
    // The ticks that this bill takes, and those spent on it.
    int jisuanTime = 0;
    int delaidTime = 0;
};

} // namespace lk
