#pragma once

#include "scene/people/VWPeople.h"

namespace lk {

class VWStaticItem;
struct EmployeeVO;

/// A member of staff on the floor, in today's job. It lives for one opening of the business.
class VWEmployee : public VWPeople {
public:
    /// Null for someone who has no job today.
    static VWEmployee* create(const std::shared_ptr<EmployeeVO>& vo);

    /// Goes to its place and starts work. Someone for whom there is no place stays hidden and idle.
    void startDay();
    void endDay() { stopDrive(); }

    const EmployeeVO& vo() const { return *_vo; }
    std::string getPeopleName() const override;

protected:
    explicit VWEmployee(const std::shared_ptr<EmployeeVO>& vo);

    /// Works out what follows from the attributes.
    virtual void validateAttr() {}
    virtual void dailySpawn() = 0;
    float moveDuration() const override;

    /// Waits on a tile, looking towards the street.
    void standBy(Vec2i tile);
    /// Becomes the occupant of a stove or counter; with none, hides and returns false.
    bool takeStation(VWStaticItem* station);

private:
    std::shared_ptr<EmployeeVO> _vo;
};

} // namespace lk
