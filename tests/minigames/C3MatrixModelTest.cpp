/*
 * Tests the rules of a match-three board 6 columns wide and 7 rows high, with no view attached. A
 * test lays out the board, link() turns cells into a chain for explodeGems(), and the returned
 * SXExplodeVO tells which specials fired, which gems dropped or were added, and which gem the
 * chain left behind. The fixed pattern from deal() makes those results countable by hand. Where
 * chance remains, the tests check counts and properties instead.
 */
#include "minigames/connect3/C3MatrixModel.h"
#include "minigames/connect3/SXEffectCastHelper.h"
#include "support/engine/EngineDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

using enum GemEffectType;
using Cells = std::vector<Vec2i>;

constexpr int kItem = 2019;

Cells cellsOf(const GemList& gems) {
    Cells cells;
    for (const GemPtr& gem : gems)
        cells.emplace_back(gem->x, gem->y);
    return cells;
}

class Match3Rules : public testing::Test {
protected:
    Match3Rules() { deal(1000); }

    /// A board of ordinary gems on which no two neighbours are alike.
    void deal(int goal) {
        model.setGameTarget(kItem, goal);
        model.refreshGemMatrix();
        for (const GemPtr& gem : model.allGems()) {
            // Gives colours 1 and 2 in turn on even rows, 3 and 4 on odd ones. Any 2 by 2 square
            // thus holds four colours, and diagonal neighbours differ as well.
            gem->color = 1 + gem->x % 2 + 2 * (gem->y % 2);
            // Also removes the firework that every refreshed board contains.
            gem->effectType = Normal;
        }
    }

    GemPtr at(int x, int y) const { return model.getGemByPos(x, y); }

    // The order of the cells is the order of the chain. The model takes the chain as given: the
    // gems linked in these tests mostly differ in colour.
    SXExplodeVO link(const Cells& cells) {
        GemList chain;
        for (const Vec2i cell : cells)
            chain.push_back(at(cell.x, cell.y));
        return model.explodeGems(chain);
    }

    EngineDriver driver;
    C3MatrixModel model;
};

TEST_F(Match3Rules, AFreshBoardIsFullHasOneFireworkAndAMove) {
    // Raises the count to 3 first, so that the 0 expected below shows that a refresh resets it.
    link({{0, 0}, {1, 0}, {2, 0}});
    model.refreshGemMatrix();

    EXPECT_EQ(model.allGems().size(), 42U);
    EXPECT_EQ(std::ranges::count_if(model.allGems(), &C3GemVO::isSpecial), 1);
    EXPECT_EQ(at(3, 3)->effectType, RandomBlow);
    EXPECT_TRUE(model.checkHasMove());
    EXPECT_EQ(model.explodeGemCount(), 0);
    EXPECT_EQ(at(6, 0), nullptr);
}

TEST_F(Match3Rules, AChainLeavesANewGemAndTheColumnsCloseUp) {
    const GemPtr above = at(0, 5);

    const SXExplodeVO result = link({{0, 3}, {1, 3}, {0, 4}});

    EXPECT_EQ(model.explodeGemCount(), 3);
    // The new gem arises at the last link, (0,4), and drops into the gap at (0,3), which is why it
    // is among the dropped ones. Three gems went and one came, so two are added on top.
    EXPECT_EQ(at(0, 3), result.upgradedGem);
    EXPECT_EQ(at(0, 4), above);
    EXPECT_EQ(cellsOf(result.dropGems), (Cells{{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}}));
    EXPECT_EQ(cellsOf(result.addGems), (Cells{{0, 6}, {1, 6}}));
}

TEST_F(Match3Rules, TheLengthOfTheChainDecidesTheNewGem) {
    // Winds through the two lowest rows so that each cell touches the next, which lets any leading
    // part serve as a chain.
    const Cells path{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {4, 1}, {3, 1}};
    const std::pair<int, std::vector<GemEffectType>> cases[]{{3, {Normal}},  {4, {Row, Col}},   {5, {Cross}},
                                                             {6, {Square3}}, {7, {RandomBlow}}, {8, {Square5}},
                                                             {9, {Square5}}};
    for (const auto& [length, allowed] : cases) {
        deal(1000);
        at(0, 1)->effectType = Col; // adds to the count, not to the length
        const SXExplodeVO result = link({path.begin(), path.begin() + length});
        EXPECT_EQ(std::ranges::count(allowed, result.upgradedGem->effectType), 1) << length;
    }
}

TEST_F(Match3Rules, ASpecialBesideTheChainFires) {
    // Targets of a special at (1,3), less the chain's own cells. The column has 7 gems and loses
    // (1,2), giving 6. The 5 by 5 square is cut to 4 columns at the left edge, so 4 * 5 - 3 = 17.
    const struct {
        GemEffectType type;
        std::size_t hits;
        Vec2i first;
        Vec2i last;
    } cases[]{{Row, 6, {0, 3}, {5, 3}},
              {Col, 6, {1, 0}, {1, 6}},
              {Cross, 11, {0, 3}, {1, 6}},
              {Square3, 7, {0, 2}, {2, 4}},
              {Square5, 17, {0, 1}, {3, 5}}};
    for (const auto& [type, hits, first, last] : cases) {
        deal(1000);
        at(1, 3)->effectType = type;

        const SXExplodeVO result = link({{1, 2}, {2, 2}, {3, 2}});

        ASSERT_EQ(result.effectList.size(), 1U);
        const Cells hit = cellsOf(result.effectList[0].explodeList);
        ASSERT_EQ(hit.size(), hits);
        EXPECT_EQ(hit.front(), first);
        EXPECT_EQ(hit.back(), last);
        EXPECT_EQ(model.explodeGemCount(), 3 + std::ssize(hit));
        EXPECT_EQ(model.allGems().size(), 42U);
    }
}

TEST_F(Match3Rules, SpecialsShareNoTargetAndSetOffNoOthers) {
    at(0, 1)->effectType = Row;
    at(2, 1)->effectType = Square3; // hit by the row before its own turn
    at(5, 1)->effectType = Col;     // hit, but away from the chain
    at(1, 0)->effectType = Col;     // a link of the chain

    const SXExplodeVO result = link({{0, 0}, {1, 0}, {2, 0}});

    ASSERT_EQ(result.effectList.size(), 3U);
    EXPECT_EQ(result.effectList[0].type, Row);
    // This is the column through the chain's link at (1,0): of 7 gems, the link itself and (1,1),
    // already taken by the row, are left out.
    EXPECT_EQ(result.effectList[1].explodeList.size(), 5U);
    // The square around (2,1) finds only three of its nine cells unclaimed. It still fires from
    // its place beside the chain, though the row hit it first.
    EXPECT_EQ(cellsOf(result.effectList[2].explodeList), (Cells{{3, 0}, {2, 2}, {3, 2}}));
}

TEST_F(Match3Rules, AFireworkHitsSixGemsOrAllThatAreLeft) {
    for (const int left : {42, 4}) {
        deal(1000);
        const GemPtr source = at(0, 0);
        source->effectType = RandomBlow;
        // Empties the board from index left onwards, counting along the rows; with 4 left, only
        // (0,0) to (3,0) keep their gems.
        for (int i = left; i < 42; ++i)
            model.putGem(nullptr, i % 6, i / 6);

        const auto effects = SXEffectCastHelper(model).castEffectFor({source});

        EXPECT_EQ(std::ssize(effects.at(0).explodeList), std::min(left, 6));
        // A fired source turns ordinary, so it cannot go off a second time.
        EXPECT_EQ(source->effectType, Normal);
    }
}

TEST_F(Match3Rules, OnlyTheChainThatReachesTheGoalLeavesTheItem) {
    deal(6);
    // Chains of three bring the count to 3, 6 and 9. Only the second one reaches the goal of 6,
    // and the third gets nothing for being past it.
    for (const int itemId : {0, kItem, 0})
        EXPECT_EQ(link({{0, 0}, {1, 0}, {2, 0}}).upgradedGem->itemId, itemId);

    // With a goal of 0 the very first chain already meets it.
    deal(0);
    EXPECT_EQ(link({{0, 0}, {1, 0}, {2, 0}}).upgradedGem->itemId, kItem);
}

TEST_F(Match3Rules, OnlyABoardWithoutAChainOfThreeIsShuffled) {
    // Two alike that touch at a corner are one short of a move. A third at (2,0) touches (1,1) at
    // a corner too, and that makes a chain.
    at(0, 0)->color = at(1, 1)->color = 6;
    EXPECT_FALSE(model.checkHasMove());
    at(2, 0)->color = 6;
    const GemList before = model.allGems();
    model.shuffleGemMatrix();
    EXPECT_EQ(model.allGems(), before);

    at(2, 0)->color = 5;
    model.shuffleGemMatrix();
    EXPECT_TRUE(model.checkHasMove());
    EXPECT_TRUE(std::ranges::is_permutation(model.allGems(), before));
    // Shuffling moves the same gem objects about, so each one's own x and y must agree with the
    // place where the board keeps it.
    for (const GemPtr& gem : before)
        EXPECT_EQ(at(gem->x, gem->y), gem);
}

} // namespace
} // namespace lk
