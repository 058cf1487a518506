#pragma once

#include "scene/people/VWEmployee.h"

namespace lk {

/// A greeter (yingbin). It only stands by the door and smiles: being on duty is what brings people in.
class VWYingBin final : public VWEmployee {
public:
    explicit VWYingBin(const std::shared_ptr<EmployeeVO>& vo) : VWEmployee(vo) {}

protected:
    void dailySpawn() override;
    void startDrive() override { setHeadYoyoEnable(true); }
    void stopDrive() override { setHeadYoyoEnable(false); }

private:
    void setHeadYoyoEnable(bool isEnabled);

    int _headYoyoTweenId = 0;
};

} // namespace lk
