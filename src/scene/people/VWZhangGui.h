#pragma once

#include "scene/people/VWEmployee.h"

#include <deque>

namespace lk {

class VWBaiXing;

/// A cashier (zhanggui), who settles the bills of those queueing at its counter, one at a time.
class VWZhangGui final : public VWEmployee {
public:
    explicit VWZhangGui(const std::shared_ptr<EmployeeVO>& vo) : VWEmployee(vo) {}

    void callZhangGuiServe(VWBaiXing& client);
    /// The length of the queue.
    int getZhangGuiBusyLevel() const { return static_cast<int>(_clientQueue.size()); }
    /// Where a customer stands to pay, across the counter.
    Vec2i getZhangGuiServPos() const { return getPosInFrontOfMe(2); }

protected:
    void dailySpawn() override;
    void tick() override;

private:
    void beginCounting();
    void finishCounting();
    void lineUp() const;

    std::deque<Ref<VWBaiXing>> _clientQueue;
    /// Whose bill is being counted; null while the cashier is free.
    Ref<VWBaiXing> _targetClient;
    // The ticks that this bill takes, and those spent on it.
    int _jisuanTime = 0;
    int _delaidTime = 0;
};

} // namespace lk
