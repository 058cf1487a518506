/*
 * Sends people across the real map and checks their arrivals, pauses, turbo speed and drawing
 * order against furniture, and then the stroll of a mission visitor. A Walker counts its own
 * arrivals and ticks, while the tests call moveTo, let time pass and compare counts and positions.
 * The tiles are fixed places in the first restaurant, so the tests depend on its layout.
 */
#include "SceneTest.h"

#include "foundation/math/TXMath.h"
#include "model/MapModel.h"
#include "model/MissionModel.h"
#include "scene/people/VWMissionNpc.h"

namespace lk {
namespace {

class Walker : public VWPeople {
public:
    explicit Walker(Vec2i tile) : VWPeople(101, 101, TXDirection::BL, tile) { startDrive(); }

    int arrivals = 0;
    int ticks = 0;
    /// Counts on after the walker is gone.
    int* tally = nullptr;

protected:
    void onArrive() override {
        ++arrivals;
        if (tally)
            ++*tally;
    }
    void tick() override { ++ticks; }
};

class Walking : public SceneTest {
protected:
    Walker& walkerAt(Vec2i tile) {
        enter(staffedBy({}));
        return VWWorldObj::defaultWorldObjContainer->add<Walker>(tile);
    }
};

TEST_F(Walking, ArrivesOnceAndNeverInsideTheCall) {
    Walker& walker = walkerAt({15, 14});
    // With 1 as the second argument the walker is already near enough at {15, 14} and takes no
    // step. The arrival is still held back until the next frame.
    EXPECT_TRUE(walker.moveTo({16, 14}, 1));
    EXPECT_EQ(walker.arrivals, 0);
    step();
    EXPECT_EQ(walker.arrivals, 1);

    // Sent elsewhere in mid-step, it finishes the step first.
    walker.moveTo({19, 14});
    // A step takes half a second, so the new target comes halfway between {15, 14} and {16, 14}.
    run(0.25);
    walker.moveTo({16, 15});
    run(0.25);
    EXPECT_EQ(walker.position(), TXMath::tilePosToWorldPoint({16, 14}));
    run(3);
    EXPECT_EQ(walker.position(), TXMath::tilePosToWorldPoint({16, 15}));
    // The target given up on the way brings no arrival of its own.
    EXPECT_EQ(walker.arrivals, 2);
    EXPECT_EQ(walker.act(), TXPeopleAct::stop);

    for (const Vec2i wall : {Vec2i{20, 13}, {21, 14}})
        GameFacade::mMap->addObstruct(wall);
    GameFacade::mMap->addObstruct(Vec2i{22, 13});
    EXPECT_FALSE(walker.moveTo({21, 13}));
    run(1);
    EXPECT_EQ(walker.arrivals, 2);
}

TEST_F(Walking, AnArrivalThatIsDueWhenTheWalkerIsGoneNeverComes) {
    Walker& walker = walkerAt({15, 14});
    int arrivals = 0;
    // The count lives in the test, since the walker's own fields cannot be read once it is
    // destroyed.
    walker.tally = &arrivals;
    EXPECT_TRUE(walker.moveTo({15, 14}));
    walker.destroy();
    run(1);
    EXPECT_EQ(arrivals, 0);
}

TEST_F(Walking, FreezesWhilePausedAndIsFiveTimesAsQuickInTurbo) {
    Walker& walker = walkerAt({15, 14});
    walker.moveTo({21, 14});
    run(0.25);
    walker.setTimePaused(true);
    const Vec2 frozenAt = walker.position();
    run(2);
    EXPECT_EQ(walker.position(), frozenAt);
    EXPECT_EQ(walker.ticks, 0);

    walker.setTimePaused(false);
    scene().setTurboMode(true);
    // Half of the first step is left, 0.25 seconds, and then five steps of 0.1 each, which makes
    // 0.75. So the walker is still on its way at 0.7 and there at 0.8.
    run(0.7);
    EXPECT_EQ(walker.arrivals, 0) << "the step under way keeps its length";
    EXPECT_EQ(walker.ticks, 7);
    run(0.1);
    EXPECT_EQ(walker.arrivals, 1);
}

TEST_F(Walking, IsSortedAgainstFurnitureAllThroughAStep) {
    // Round a desk: along its two near sides, then its two far ones.
    Walker& walker = walkerAt({16, 18});
    const VWStaticItem& desk = scene().viewOf(*diner().deskList().at(0));
    // The chair stands on the way round the desk, so its tile is opened for walking.
    GameFacade::mMap->removeObstruct(diner().chairList().at(0)->tile());
    const int deskOrder = desk.getSpriteRenders()[0]->sortingOrder;
    int overlaps = 0;
    for (const Vec2i corner : {Vec2i{16, 16}, {18, 16}, {18, 18}, {16, 18}}) {
        ASSERT_TRUE(walker.moveTo(corner));
        for (; walker.isMovingOneStep(); step()) {
            if (std::abs(walker.x() - desk.x()) > 0.8F)
                continue;
            ++overlaps;
            for (const SpriteNode* part : walker.getSpriteRenders())
                ASSERT_EQ(part->sortingOrder > deskOrder, walker.y() < desk.y()) << walker.x() << ", " << walker.y();
        }
    }
    // Guards against a walk on which the two never came close and nothing was compared.
    EXPECT_GT(overlaps, 100);
}

TEST_F(Walking, AMissionVisitorStrollsInsideAndItsOfferEndsWithIt) {
    enter(staffedBy({}));
    int bubbles = 0;
    GameFacade::nMissionBubbleShow.addListener(&*ui, [&] { ++bubbles; });
    // Sets the count to zero instead of taking one off, so 0 means that the last thing heard was a
    // hide.
    GameFacade::nMissionBubbleHide.addListener(&*ui, [&] { bubbles = 0; });
    ASSERT_TRUE(runUntil([] { return !scene().npcList().empty(); }, 300));
    const Ref<VWMissionNpc> visitor = scene().npcList()[0];
    ASSERT_TRUE(runUntil([&] { return GameFacade::mMap->dinerRect().contains(visitor->tilePos()); }, 30));
    EXPECT_EQ(bubbles, 1);

    visitor->onMissionClicked();
    step();
    EXPECT_EQ(bubbles, 0);
    EXPECT_TRUE(runUntil([&] { return !visitor; }, 30));
    EXPECT_TRUE(scene().npcList().empty());
    EXPECT_TRUE(runUntil([] { return !scene().npcList().empty(); }, 300)) << "the next one comes";
}

} // namespace
} // namespace lk
