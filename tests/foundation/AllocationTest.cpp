// Counts the allocations of this test program, to hold the path finder and the timer to what they
// promise: a search allocates its result and nothing else, and a frame of the timer allocates nothing.

#include "engine/core/Engine.h"
#include "foundation/math/TXPathFinder.h"
#include "foundation/time/TXTimer.h"
#include "support/foundation/FoundationDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace lk {
namespace {

/// How many allocations `work` makes.
template <class Work>
std::size_t allocationsOf(Work&& work) {
    const std::size_t before = allocations;
    work();
    return allocations - before;
}

TEST(Allocations, ASearchAllocatesOnlyItsPath) {
    // A 20 × 20 room with rows of tables on a 48 × 48 map, and a closed cupboard in one corner.
    constexpr int kMapSize = 48;
    constexpr RectInt kRoom{14, 13, 20, 20};
    const auto isObstacle = [&](int x, int y) {
        const bool isTable = (x - kRoom.x) % 3 != 0 && (y - kRoom.y) % 3 == 2;
        const bool isCupboard = x >= kRoom.x && x <= kRoom.x + 1 && y >= kRoom.y && y <= kRoom.y + 1;
        return !kRoom.contains({x, y}) || isTable || isCupboard;
    };
    TXPathFinder finder;
    finder.SetMapSize(kMapSize, kMapSize);
    finder.SetObsProvider(isObstacle);
    const Vec2i from{kRoom.xMax() - 1, kRoom.yMax() - 1};
    (void)finder.Find(from.x, from.y, kRoom.x + 2, kRoom.y); // the first search sizes the finder's lists

    Path path;
    EXPECT_EQ(allocationsOf([&] { path = finder.Find(from.x, from.y, kRoom.x + 2, kRoom.y); }), 1U);
    EXPECT_FALSE(path.empty());
    EXPECT_EQ(allocationsOf([&] { path = finder.FindNear(from.x, from.y, kRoom.x, kRoom.y, 1); }), 0U);
    EXPECT_TRUE(path.empty()) << "the cupboard's inside is walled off";
}

TEST(Allocations, TheTimersStepAllocatesNothing) {
    FoundationDriver driver;
    const Object owner;
    int fired = 0;
    const TaskId replaced = TXTimer::schedule(
        &owner, [&] { ++fired; }, 0.5);
    for (int i = 0; i < 20; ++i) {
        TXTimer::schedule(
            &owner, [&] { ++fired; }, 0.1 * i);
        TXTimer::scheduleOnce(
            &owner, [&] { ++fired; }, 0.1 * i);
    }
    TXTimer::schedule(
        &owner, [&] { TXTimer::unschedule(replaced); }, 1);

    for (int frame = 0; frame < 200; ++frame) {
        driver.platform().passTime(Engine::kFrameSeconds);
        EXPECT_EQ(allocationsOf([] { engine().onUpdate.dispatch(); }), 0U) << "frame " << frame;
    }
    EXPECT_GT(fired, 200);
}

} // namespace
} // namespace lk
