/*
 * Places nodes under the world's root, taps, drags and steps through the engine driver, and then
 * reads what the probes wrote down or what was drawn. The tests settle who hears the pointer, when
 * a destroyed node stops counting, when a contact is reported, and how sprites are ordered and
 * batched.
 */
#include "engine/world/World.h"
#include "engine/graphics/DrawList.h"
#include "engine/world/SpriteNode.h"
#include "support/engine/EngineDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

/// A unit square that writes down what happens to it.
struct Probe : SpriteNode {
    // No sprite is needed, because pointer and contacts go by the collider. The order decides
    // which of two overlapping probes is in front.
    explicit Probe(int order = 0) : SpriteNode(nullptr, order) {
        collider = Collider::box({1, 1});
        enableContacts();
    }
    void onPointerDown(const PointerEvent&) override { events += "down "; }
    void onPointerUp(const PointerEvent&) override { events += "up "; }
    void onPointerExit(const PointerEvent&) override { events += "exit "; }
    void onPointerClick(const PointerEvent&) override { events += "click "; }
    void onBeginDrag(const PointerEvent&) override { events += "begin "; }
    void onEndDrag(const PointerEvent&) override { events += "end "; }
    void onContact(Node& other) override { contacts += other.collider.tag; }

    std::string events;
    std::string contacts;
};

struct WorldTest : testing::Test {
    EngineDriver driver;
    Node& root = engine().world().root();
    // A node added without a position lies under this point, which is why the tests can tap it
    // here.
    Vec2 middle = engine().screen().size / 2.0F;
};

TEST_F(WorldTest, TheFrontColliderHearsClicksAndDrags) {
    auto& front = root.add<Probe>(2);
    auto& back = root.add<Probe>(1);
    driver.tapAt(middle);
    driver.drag(middle, middle + Vec2{200, 0});
    // The tap gives "down up click". The drag leaves the box on its way, so it gives "exit" and no
    // click, yet "up" and "end" still reach the probe where it began.
    EXPECT_EQ(front.events, "down up click down begin exit up end ");
    EXPECT_EQ(back.events, "");

    front.setActive(false);
    driver.tapAt(middle);
    EXPECT_EQ(back.events, "down up click ");
}

TEST_F(WorldTest, DestroyingMarksTheWholeBranchAtOnceAndFreesItAfterTheFrame) {
    Node& parent = root.add();
    auto& child = parent.add<Probe>();
    const Ref<Probe> ref = &child;
    parent.destroy();
    // A second call must change nothing. The reference reads empty at once, while the child's
    // memory lasts until the frame is over and can still be asked whether it is alive.
    parent.destroy();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child.isAlive());
    EXPECT_TRUE(root.children().empty());
    driver.tapAt(middle);
}

TEST_F(WorldTest, AContactIsReportedWhenItBegins) {
    auto& probe = root.add<Probe>();
    Node& rock = root.add();
    rock.collider = Collider::box({4, 0.1F});
    rock.collider.tag = "R";
    // The probe spans -0.5 to 0.5 and the rock 0.05 to either side of its y. They are apart at 3,
    // touch at 0, still touch at 0.2, part at 3 and touch again at 0: two beginnings, so two
    // letters.
    for (const float y : {3.0F, 0.0F, 0.2F, 3.0F, 0.0F}) {
        rock.setY(y);
        driver.step();
    }
    EXPECT_EQ(probe.contacts, "RR");
}

TEST_F(WorldTest, SpritesAreDrawnByOrderInOneBatchAndOnlyInView) {
    const Sprite sprite{.size = {128, 128}, .drawn = {0, 0, 128, 128}};
    root.add<SpriteNode>(&sprite, 5).setX(1);
    root.add<SpriteNode>(&sprite, -5).setX(2);
    root.add<SpriteNode>(&sprite, 0).setX(100);
    DrawList list;
    engine().draw(list);
    // Four vertices for each of the two sprites in view; the one at x = 100 adds none.
    ASSERT_EQ(list.vertices().size(), 8U);
    EXPECT_EQ(list.batches().size(), 1U);
    // Order -5 is drawn first although it was added second, so the first quad is the one at x = 2.
    EXPECT_GT(list.vertices()[0].position.x, list.vertices()[4].position.x);
}

} // namespace
} // namespace lk
