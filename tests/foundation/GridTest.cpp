/*
 * Holds the tile geometry, the path finder and the number formats to exact results. Many cases sit
 * on rounding, ties and map edges, where another plausible answer would be wrong. The routes are
 * short enough to trace by hand.
 */
#include "foundation/math/TXMath.h"
#include "foundation/math/TXPathFinder.h"
#include "foundation/utils/BigNumberFormat.h"
#include "foundation/utils/TXFormatUtils.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

using namespace TXMath;
using enum TXDirection;

TEST(Grid, EveryTileComesBackFromTheWorld) {
    for (int x = -3; x < 50; ++x)
        for (int y = -3; y < 50; ++y)
            ASSERT_EQ(worldPointToTilePos(tilePosToWorldPoint({x, y})), Vec2i(x, y));
    // A point just below the origin belongs to tile (-1, -1), so coordinates are rounded down and
    // not towards zero.
    EXPECT_EQ(worldPointToTilePos({0, -0.01F}), Vec2i(-1, -1));
}

TEST(Grid, SortOrdersRoundHalvesToEven) {
    // Half to even takes -1.5 and -2.5 both to -2; rounding away from zero would part them as -2
    // and -3.
    EXPECT_EQ(calcSortOrder(0.5F, 0.25F), -2);
    EXPECT_EQ(calcSortOrder(1.25F, 0), -2);
    EXPECT_EQ(calcSortOrder(calcPxPos(3, 4).y), calcSortOrder(3, 4));
}

TEST(Grid, TheTilesAroundAFacing) {
    // Without a facing, the front is the tile itself and the other three fall together at (0, -2).
    const struct {
        TXDirection facing;
        Vec2i front, behind, left, right;
    } cases[] = {{TL, {0, 2}, {0, -2}, {-2, 0}, {2, 0}},
                 {TR, {2, 0}, {-2, 0}, {0, 2}, {0, -2}},
                 {BR, {0, -2}, {0, 2}, {2, 0}, {-2, 0}},
                 {BL, {-2, 0}, {2, 0}, {0, -2}, {0, 2}},
                 {undefined, {0, 0}, {0, -2}, {0, -2}, {0, -2}}};
    for (const auto& [facing, front, behind, left, right] : cases) {
        EXPECT_EQ(getPosInFrontOfMe(0, 0, facing, 2), front);
        EXPECT_EQ(getPosBehindMe(0, 0, facing, 2), behind);
        EXPECT_EQ(getPosBesideLeftOfMe(0, 0, facing, 2), left);
        EXPECT_EQ(getPosBesideRightOfMe(0, 0, facing, 2), right);
    }
}

TEST(Paths, TheHeapDecidesAmongEqualPaths) {
    TXPathFinder finder;
    finder.SetObsProvider([](int, int) { return false; });
    // Two neighbours of (0, 0) lie off the map and stay out of the heap, while (5, 5) has all
    // four. The heap then orders equal scores differently, so the same shift by (2, 2) takes
    // another route.
    EXPECT_EQ(finder.Find(0, 0, 2, 2), (Path{{1, 0}, {1, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(finder.Find(0, 0, 3, 1), (Path{{1, 0}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(finder.Find(5, 5, 7, 7), (Path{{6, 5}, {7, 5}, {7, 6}, {7, 7}}));
    EXPECT_EQ(finder.Find(5, 5, 8, 6), (Path{{6, 5}, {7, 5}, {7, 6}, {8, 6}}));
}

TEST(Paths, EndsAndObstacles) {
    TXPathFinder finder;
    finder.SetMapSize(6, 3);
    finder.SetObsProvider([](int x, int) { return x == 3; });
    // The start is left out of a path unless it is also the end. A blocked target can be entered,
    // but not passed through.
    EXPECT_EQ(finder.Find(1, 1, 1, 1), (Path{{1, 1}}));
    EXPECT_EQ(finder.Find(1, 1, 3, 1), (Path{{2, 1}, {3, 1}}));
    EXPECT_EQ(finder.FindNear(1, 1, 3, 1, 1), (Path{{2, 1}}));
    EXPECT_EQ(finder.Find(1, 1, 5, 1), Path{});
    EXPECT_EQ(finder.Find(-1, 1, 1, 1), Path{});
    EXPECT_EQ(finder.Find(1, 1, 1, 3), Path{});
}

TEST(Formats, NumbersAndDurations) {
    // The unit is chosen before rounding, so 999999 stays in K and rounds up to 1,000.0. The
    // negative number keeps its full digits.
    for (const auto& [value, text] :
         {std::pair{999, "999"}, {12345, "12.3K"}, {999999, "1,000.0K"}, {2100000000, "2.1G"}, {-123456, "-123,456"}})
        EXPECT_EQ(BigNumberFormat::format(value), text);
    for (const auto& [value, text] : {std::pair{999.94F, "999.9"},
                                      {1234.0F, "1.234K"},
                                      {999'999.0F, "999.999K"},
                                      {2.5e13F, "25.000T"},
                                      {2e36F, "2.000C"},
                                      {3e38F, "300.000C"}})
        EXPECT_EQ(BigNumberFormat::format(value), text);
    // The sign is repeated in each part of a negative duration, while a countdown drops the hours
    // below 3600 s and lets them run past 24.
    EXPECT_EQ(TXFormatUtils::toDurationString(-3725), "-01:-02:-05");
    for (const auto& [seconds, text] : {std::pair{3599, "59:59"}, {3600, "01:00:00"}, {25 * 3600, "25:00:00"}})
        EXPECT_EQ(TXFormatUtils::toCountdownString(seconds), text);
}

} // namespace
} // namespace lk
