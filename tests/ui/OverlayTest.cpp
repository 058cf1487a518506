/*
 * Raises bubbles, emojis, dropped items and the guide's square over the restaurant by dispatching
 * the game's notifications or calling its UI controller, then checks which of them are there and
 * where. The fixture stands one person at the camera's position with their time paused, which
 * gives the tests a fixed point to measure from. Expected places are worked out in the world and
 * turned into screen points by the camera, with a tolerance of half a unit.
 */
#include "StillRestaurant.h"
#include "engine/world/World.h"
#include "scene/camera/CamController.h"
#include "scene/people/Bubbles.h"
#include "scene/people/VWBaiXing.h"
#include "scene/people/VWMissionNpc.h"

namespace lk {
namespace {

/// With someone standing in the middle of the screen.
class Overlay : public StillRestaurant {
protected:
    // The members below are initialised before this body runs, so the person and the camera are
    // there to be used.
    Overlay() {
        person.setTimePaused(true);
        person.setWorldPosition(camera.position());
    }

    void say(std::string text, bool isKeep) {
        GameFacade::nPeopleHeadchatShow.dispatch({.people = &person, .text = std::move(text), .isKeep = isKeep});
    }
    void feel(bool isKeep) {
        GameFacade::nPeopleEmojiShow.dispatch(
            {.frameName = Defines::RES_EMOJI_HUNGRY, .people = &person, .isKeep = isKeep});
    }
    Rect boundsOf(std::string_view path) const { return game.find(path)->globalBounds(); }

    Camera& camera = engine().world().camera();
    VWBaiXing& person = VWBaiXing::create(true);
};

TEST_F(Overlay, ABubbleIsReusedAndGoesAfterTwoSecondsUnlessItIsKept) {
    say("First", true);
    // The reference does not keep the bubble alive: it compares equal to the widget found after
    // the second text, which proves the reuse, and turns false once the bubble is hidden for good.
    const Ref<gui::Widget> bubble = game.find("HeadChat");
    say("Second", true);
    feel(false);
    // 1.9 seconds fall just short of the emoji's two, and the 0.2 after them go just past.
    game.run(1.9);
    EXPECT_TRUE(game.sees("Emoji"));
    game.run(0.2);
    EXPECT_FALSE(game.sees("Emoji"));
    EXPECT_EQ(bubble, game.find("HeadChat"));
    EXPECT_EQ(game.textOf("HeadChat/tf"), "Second");

    GameFacade::nPeopleHeadchatHide.dispatch(person);
    EXPECT_FALSE(bubble);
}

TEST_F(Overlay, ARemovalTakesOnlyWhatItWasScheduledFor) {
    feel(false);
    say("Back in a moment", false);
    game.run(1);
    feel(true);
    say("Now I am cross", true);
    // The first emoji was due to go at 2 seconds and the kept one came at 1. Now it is 2.5, so the
    // old removal would have struck already.
    game.run(1.5);
    EXPECT_TRUE(game.sees("Emoji")) << "a kept emoji outlives the removal of the one before";
    EXPECT_EQ(game.textOf("HeadChat/tf"), "Now I am cross");

    // Shown at 2.5 seconds, this text would go at 4.5. The next one comes at 4 and lasts until 6,
    // so it must be there at 5.5 and gone at 6.1.
    say("Shown again", false);
    game.run(1.5);
    say("And again", false);
    game.run(1.5);
    EXPECT_EQ(game.textOf("HeadChat/tf"), "And again") << "each showing has its own two seconds";
    game.run(0.6);
    EXPECT_FALSE(game.sees("HeadChat"));
}

TEST_F(Overlay, WhatIsOverAHeadSitsAtItsPointAndEndsWithThePerson) {
    VWBaiXing& neighbour = VWBaiXing::create(true);
    neighbour.setTimePaused(true);
    // Close enough that the long bubbles would get in each other's way if they were moved apart.
    neighbour.setWorldPosition(person.worldPosition() + Vec2{0.5F, 0.25F});
    say("I have been waiting here for a very long time indeed", true);
    GameFacade::nPeopleHeadchatShow.dispatch({.people = &neighbour, .text = "And so have I", .isKeep = true});
    feel(true);
    GameFacade::nBaiXingManYiDuShow.dispatch(person);
    game.run(0.5);
    const auto headOf = [](const VWPeople& someone) {
        return engine().world().camera().worldToScreen(someone.worldPosition() + Vec2{0, Defines::PEOPLE_TALL});
    };
    const auto items = childrenNamed(dynamic_cast<gui::Component&>(*game.find("overlay")), "HeadChat");
    ASSERT_EQ(items.size(), 2U);
    // Pivot times size is the pivot in the item's own coordinates: a pivot of (0.5, 1) on an item
    // of 80 by 40 gives (40, 40). That point, not the corner, has to lie on the head.
    EXPECT_LT(length(items[0]->localToGlobal(items[0]->pivot() * items[0]->size()) - headOf(person)), 0.5);
    EXPECT_LT(length(items[1]->localToGlobal(items[1]->pivot() * items[1]->size()) - headOf(neighbour)), 0.5)
        << "a bubble stays on its own head, even over a neighbour's";
    for (const char* name : {"Emoji", "NaiXinBar"}) {
        const gui::Widget& item = *game.find(name);
        EXPECT_LT(length(item.localToGlobal(item.pivot() * item.size()) - headOf(person)), 0.5) << name;
    }
    EXPECT_EQ(game.find("NaiXinBar")->parent()->indexOf(*game.find("NaiXinBar")), 0);

    person.destroy();
    game.step();
    for (const char* name : {"Emoji", "NaiXinBar"})
        EXPECT_FALSE(game.sees(name)) << name;
    // The neighbour's bubble is the one left, since only the person's items end with them.
    EXPECT_EQ(childrenNamed(dynamic_cast<gui::Component&>(*game.find("overlay")), "HeadChat").size(), 1U);
}

TEST_F(Overlay, ItemsStayOverTheirSpotAndGrowWithTheZoom) {
    game.run(2);
    GameFacade::nBaixingDropRenqi.dispatch(camera.position());
    game.run(0.5);
    const Rect before = boundsOf("DropItem");
    // The world point under the item is taken before the camera moves, to find out later where the
    // item belongs.
    const Vec2 spot = camera.screenToWorld(before.center());

    game.scroll({100, 300}, 20);
    game.drag({100, 300}, {180, 380});
    game.run(2);
    // A smaller orthographic size means a closer view. From a starting distance of 6, a size of 4
    // gives a zoom of 1.5, and an item 40 wide must become 60 wide. The assertion below makes sure
    // that the scrolling did zoom in.
    const float zoom = CamController::startingDistance / camera.orthographicSize;
    ASSERT_GT(zoom, 1.2F);
    EXPECT_NEAR(boundsOf("DropItem").width, before.width * zoom, 0.5);
    EXPECT_LT(length(boundsOf("DropItem").center() - camera.worldToScreen(spot)), 0.5);
}

TEST_F(Overlay, TheGuideSquareFramesItsRectangleAndPausesTheFloor) {
    GameFacade::vUI->hideGuideSquare();
    EXPECT_FALSE(GameFacade::vDiner->isTimePaused());

    // Close to the left edge, so that the long tip would reach off the screen if it were simply
    // centred on the square.
    const Vec2 corner = camera.screenToWorld({10, 500});
    GameFacade::vUI->showGuideSquare({corner.x, corner.y, 1, 2}, "Tap the guest who is waiting at the door");
    game.step();
    EXPECT_TRUE(GameFacade::vDiner->isTimePaused());
    EXPECT_LT(length(boundsOf("GuideSquare").center() - camera.worldToScreen(corner + Vec2{0.5F, 1})), 0.5);
    // The square must not count as UI at its centre, or a tap on what it frames would not reach
    // the floor.
    EXPECT_FALSE(engine().ui().covers(boundsOf("GuideSquare").center()));
    EXPECT_GE(boundsOf("GuideSquare/tip").xMin(), -0.5);

    GameFacade::vUI->hideGuideSquare();
    EXPECT_FALSE(game.sees("GuideSquare"));
}

TEST_F(Overlay, TappingAVisitorsBubbleStartsTheDialogue) {
    VWMissionNpc& visitor = VWMissionNpc::create(sheets().missionList.front());
    visitor.setTimePaused(true);
    visitor.setWorldPosition(camera.position());
    GameFacade::nMissionBubbleShow.dispatch(visitor);
    // The second call must not add another bubble, or one would still be seen after the tap.
    GameFacade::nMissionBubbleShow.dispatch(visitor);
    game.tap("MissionBubble").step();
    EXPECT_FALSE(game.sees("MissionBubble"));
    EXPECT_EQ(UIOnceWin::numOnceWin, 1);
}

} // namespace
} // namespace lk
