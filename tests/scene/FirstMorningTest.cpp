#include "SceneTest.h"

#include "engine/world/TileMap.h"
#include "model/MapModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "scene/camera/CamController.h"
#include "scene/town/LevelMapView.h"

namespace lk {
namespace {

class FirstMorning : public SceneTest {
protected:
    /// Gives the only answer to each of the guide's lines, until there are no more.
    void hearGuideOut() {
        ASSERT_TRUE(runUntil([this] { return !ui->chats.empty(); }));
        while (!ui->chats.empty()) {
            const ChatVO line = std::exchange(ui->chats, {}).back();
            if (line.choices.empty())
                GameFacade::nUIJuqingOk.dispatch();
            else
                GameFacade::nUIJuqingChosen.dispatch(line.choices[0].id);
        }
    }

    /// Waits for the square, and taps it where the player sees it.
    void followGuide(const char* tipKey) {
        SCOPED_TRACE(tipKey);
        ASSERT_TRUE(runUntil([this] { return ui->guideSquare.has_value(); }, 30));
        EXPECT_EQ(ui->guideSquare->tip, localized(tipKey));
        run(1);
        const Vec2 screen = engine().screen().size;
        const Rect clearOfHud = Rect::between(screen * Vec2{0.05F, 0.2F}, screen * Vec2{0.95F, 0.8F});
        const Rect square = camera().toScreen().bounds(ui->guideSquare->rect);
        EXPECT_TRUE(clearOfHud.contains(square.min()) && clearOfHud.contains(square.max()));
        tapAt(square.center());
    }

    void meetFirstClient() {
        enter();
        hearGuideOut();
        hearGuideOut();
    }

    void serveFirstClient() {
        for (const char* tipKey : {"点击我", "G点击顾客", "G点击灶台", "G点击灶台", "G点击收银台"})
            ASSERT_NO_FATAL_FAILURE(followGuide(tipKey));
        hearGuideOut();
        EXPECT_TRUE(GameFacade::mNewbeGuide->isGuideStepFinished(Defines::GUIDE_FirstClient));
    }
};

TEST_F(FirstMorning, TheRestaurantIsBuiltUpBeforeThePlayersEyes) {
    enter();
    const RectInt room = GameFacade::mMap->dinerRect();
    const TileMap& floor = scene().vLevelMap().tilemapFloor();
    run(1);
    EXPECT_FALSE(stove().isActiveInWorld());
    EXPECT_EQ(floor.tileAt(room.min()), nullptr);
    EXPECT_EQ(day().getMinutes(), 0);

    hearGuideOut();
    run(0.3);
    EXPECT_NE(floor.tileAt(room.min()), nullptr);
    EXPECT_EQ(floor.tileAt(room.max() - 1), nullptr);
    EXPECT_FALSE(stove().isVisible());
    EXPECT_TRUE(scene().isTimePaused());

    run(1.5);
    EXPECT_NE(floor.tileAt(room.max() - 1), nullptr);
    EXPECT_TRUE(stove().isVisible());
    EXPECT_EQ(stove().scale(), Vec2(1, 1));
    EXPECT_GT(day().getMinutes(), 0);
    run(1);
    EXPECT_NEAR(camera().orthographicSize, CamController::startingDistance, 0.01);
}

TEST_F(FirstMorning, EveryGuideSquareCanBeSeenAndTappedEvenOnANarrowScreen) {
    platform().settings.screen = {{360, 800}, {0, 0, 360, 800}};
    meetFirstClient();
    const int cash = diner().getCash();
    serveFirstClient();
    EXPECT_GT(diner().getCash(), cash);
    EXPECT_FALSE(scene().isTimePaused());
}

TEST_F(FirstMorning, APasserByStoppedInFrontOfTheSquareIsSeeThrough) {
    enter(staffedBy({}));
    VWBaiXing& inTheWay = *scene().baixingList().at(0);
    const VWBaiXing& farOff = *scene().baixingList().at(1);
    inTheWay.setTilePos(counter().tilePos() - 2);
    scene().playerNeedJieZhang(counter());
    EXPECT_LT(inTheWay.alpha(), 0.5F);
    EXPECT_EQ(farOff.alpha(), 1);
    ui->hideGuideSquare();
    EXPECT_EQ(inTheWay.alpha(), 1);
}

TEST_F(FirstMorning, TheDayWaitsForTheFirstCustomerToPay) {
    meetFirstClient();
    setMinute(Defines::MINUTES_DAYOFF - 1);
    serveFirstClient();
    EXPECT_TRUE(runUntil([] { return day().getToday() == 2 && scene().isOpen(); }));
    EXPECT_FALSE(scene().isTimePaused());
}

} // namespace
} // namespace lk
