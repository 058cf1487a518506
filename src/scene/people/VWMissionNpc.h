#pragma once

#include "scene/people/VWPeople.h"

namespace lk {

struct TXCsvMission;

/// A visitor with a mission to offer. It walks in under a bubble, strolls about the room and leaves.
class VWMissionNpc final : public VWPeople {
public:
    static constexpr int MAX_STEP_AROUND = 3;

    static VWMissionNpc& create(const TXCsvMission& mission);
    VWMissionNpc(const TXCsvMission& mission, Vec2i spawn, Vec2i exit);

    const TXCsvMission& csvMission() const { return _csvMission; }
    /// The bubble was tapped: it goes, and the visitor leaves after the stroll under way.
    void onMissionClicked();

protected:
    void tick() override;
    void onArrive() override;
    void onDestroy() override;

private:
    enum class Status { Created, WalkingToDoor, Strolling, Leaving };

    void gotoOutDoor();
    void openBubble();
    void enterDiner();
    void goAround();

    const TXCsvMission& _csvMission;
    Vec2i exitPos;
    Status _status = Status::Created;
    /// Strolls begun.
    int _stepAround = 0;
    TaskId _timerId4BubbleHide = 0;
};

} // namespace lk
