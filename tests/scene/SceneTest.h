#pragma once

#include "RecordingUi.h"
#include "engine/world/World.h"
#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/services/TXNotificationService.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/StatsModel.h"
#include "scene/furniture/VWStaticItem.h"
#include "scene/people/VWBaiXing.h"
#include "scene/people/VWEmployee.h"
#include "support/model/ModelDriver.h"

#include <gtest/gtest.h>

namespace lk {

/// The tutorial over in the first restaurant, with one employee for each of these jobs.
SavePreparation staffedBy(std::vector<int> jobs);

/// The restaurant on the real models, art and save, under a RecordingUi.
class SceneTest : public testing::Test, public ModelDriver {
protected:
    explicit SceneTest(HeadlessPlatform::Settings settings = {}) : ModelDriver(std::move(settings)) {}

    /// Enters a new game, or the save that is there.
    void enter(const SavePreparation& prepare = {});
    /// Finishes the frame, kills the game and enters it again that much later.
    void reenter(double secondsClosed = 0);

    static DinerSceneView& scene() { return *GameFacade::vDiner; }
    static DinerModel& diner() { return *GameFacade::mDiner; }
    static DayModel& day() { return *GameFacade::mDay; }
    static const StatsVO& stats() { return GameFacade::mStats->todayStats(); }
    static Camera& camera() { return engine().world().camera(); }
    static VWStaticItem& stove() { return scene().viewOf(*diner().cookerList().at(0)); }
    static VWStaticItem& counter() { return scene().viewOf(*diner().checkoutList().at(0)); }
    /// Those on the floor who are not passers-by.
    static std::vector<VWBaiXing*> clients();

    template <class Job>
    static Job& staff() {
        for (VWEmployee* employee : scene().staffOnFloor())
            if (auto* found = dynamic_cast<Job*>(employee))
                return *found;
        throw std::runtime_error("nobody does that job");
    }

    static void setMinute(int minute) { day().setToday(day().getToday(), minute); }
    /// Takes on someone new for the job, from this moment.
    static void hire(int job);
    /// A customer at a table who wants to order.
    static VWBaiXing& seatClient(int naixin = 1000);

    static Vec2 screenPointOf(const VWWorldObj& object);
    static Vec2 screenPointOf(Vec2i tile);
    /// Looks at the object, then taps it.
    void tapOn(const VWWorldObj& object);
    [[nodiscard]] bool reaches(const Ref<VWBaiXing>& client, TXCustomerStatus status, double seconds = 60);
    bool hasToast(const std::string& text) const { return std::ranges::count(ui->toasts, text) > 0; }
    bool hasLogged(const std::string& line) const { return std::ranges::count(ui->log, line) > 0; }

    std::optional<RecordingUi> ui;

private:
    Registered<TXNotificationService> _notifications{GameFacade::sOsNotification, [] { return ReminderFacts{}; }};
    std::optional<Registered<DinerSceneView>> _scene;
};

} // namespace lk
