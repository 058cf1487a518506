/*
 * Plays the opening of a new game as a player would: hear the guide's lines, then tap what the
 * guide square frames. The helpers build on each other, with meetFirstClient() going through the
 * talk and serveFirstClient() following the squares up to payment, so the first must come before
 * the second. Other tests look at how the floor is laid tile by tile, at the exact rectangle of a
 * square, and at the day's end while the first customer is being served.
 */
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
            // The list is emptied before the answer is sent, because the answer may put the next
            // line into it at once. Clearing it afterwards would lose that line and end the loop
            // early.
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
        // A square counts as reachable in the middle 90% of the width and 60% of the height. On a
        // screen of 360 by 800 that is x from 18 to 342 and y from 160 to 640.
        const Rect clearOfHud = Rect::between(screen * Vec2{0.05F, 0.2F}, screen * Vec2{0.95F, 0.8F});
        // Worked out anew on each call, since every drag moves the camera and with it the square's
        // place on screen.
        const auto square = [this] { return camera().toScreen().bounds(ui->guideSquare->rect); };
        // The square leaves the camera where it is: a player pans to what it frames.
        for (int tries = 0; tries < 6 && !clearOfHud.contains(square().center()); ++tries) {
            const Vec2 middle = clearOfHud.center();
            const Vec2 way = middle - square().center();
            // A drag goes at most a quarter of the screen each way, so it ends inside the clear
            // area too. At 360 wide, a square 320 pixels off needs drags of 90, 90, 90 and 50.
            drag(middle, middle + Vec2{std::clamp(way.x, -screen.x / 4, screen.x / 4),
                                       std::clamp(way.y, -screen.y / 4, screen.y / 4)});
            run(1);
        }
        ASSERT_TRUE(clearOfHud.contains(square().center()));
        tapAt(square().center());
    }

    void meetFirstClient() {
        enter();
        // The talk comes in two parts with a wait between them, and hearGuideOut() returns when an
        // answer brings no further line at once.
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
    // Long enough for the first tile and too short for the last, which puts the checks in the
    // middle of the laying.
    run(0.3);
    EXPECT_NE(floor.tileAt(room.min()), nullptr);
    EXPECT_EQ(floor.tileAt(room.max() - 1), nullptr);
    // Column by column: once a tile is still bare, so is every tile after it.
    bool isEarlierLaid = true;
    for (int x = room.xMin(); x < room.xMax(); ++x) {
        for (int y = room.yMin(); y < room.yMax(); ++y) {
            const bool isLaid = floor.tileAt({x, y}) != nullptr;
            EXPECT_TRUE(isEarlierLaid || !isLaid) << x << ", " << y;
            isEarlierLaid = isLaid;
        }
    }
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

TEST_F(FirstMorning, EveryGuideSquareCanBeReachedAndTappedEvenOnANarrowScreen) {
    // Set before the game is entered, so that the camera and the squares start out on the narrow
    // screen.
    platform().settings.screen = {{360, 800}, {0, 0, 360, 800}};
    meetFirstClient();
    const int cash = diner().getCash();
    serveFirstClient();
    EXPECT_GT(diner().getCash(), cash);
    EXPECT_FALSE(scene().isTimePaused());
}

TEST_F(FirstMorning, TheSquareFramesTheUnscaledColliderAndMovesNothingElse) {
    enter(staffedBy({}));
    VWBaiXing& inTheWay = *scene().baixingList().at(0);
    // Put next to the counter to show that the square neither fades a person standing there nor
    // moves the camera.
    inTheWay.setTilePos(counter().tilePos() - 2);
    const Vec2 view = camera().position();
    scene().playerNeedJieZhang(counter());
    run(1);
    ASSERT_TRUE(ui->guideSquare.has_value());
    EXPECT_EQ(ui->guideSquare->rect, counter().getGuideBBox());
    EXPECT_EQ(inTheWay.alpha(), 1);
    EXPECT_EQ(camera().position(), view);

    // With a scale of 1 the scaled and the unscaled collider would be the same, and the comparison
    // below would prove nothing.
    ASSERT_NE(inTheWay.scale().x, 1);
    const Rect points = inTheWay.collider.bounds();
    const Rect framed = inTheWay.getGuideBBox();
    EXPECT_EQ(framed.size(), points.size());
    EXPECT_EQ(framed.min(), inTheWay.worldPosition() + points.min());
}

TEST_F(FirstMorning, TheDayWaitsForTheFirstCustomerToPay) {
    meetFirstClient();
    // One minute before closing, so the day would be due to end while the customer is still being
    // served. It may turn to day 2 once he has paid.
    setMinute(Defines::MINUTES_DAYOFF - 1);
    serveFirstClient();
    EXPECT_TRUE(runUntil([] { return day().getToday() == 2 && scene().isOpen(); }));
    EXPECT_FALSE(scene().isTimePaused());
}

} // namespace
} // namespace lk
