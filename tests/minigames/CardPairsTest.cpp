/*
 * Plays the card-matching game by taps and checks how it treats the preview, wrong pairs,
 * overlapping turns and the end of the clock. The fixture collects the dealt cards and sorts them
 * by id before it closes the welcome window, so the tests know every pair in advance. One more
 * test calls dealPairs() directly, without a game.
 */
#include "foundation/config/SheetRows.h"
#include "foundation/config/TXLanguageService.h"
#include "minigames/fanfanle/FFDeal.h"
#include "minigames/fanfanle/FanFanLeMainController.h"
#include "minigames/fanfanle/UIFFCardLi.h"
#include "support/app/ArcadePlayers.h"
#include "support/app/MinigameDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

// Long enough for two tapped cards to turn and be compared; a wrong pair is then still on its way
// back.
constexpr double kTurnSeconds = 0.35;

class CardPairs : public testing::Test {
protected:
    CardPairs() {
        game.startMission("FanFanLe");
        cards = dealtCards(game);
        std::ranges::sort(cards, {}, &UIFFCardLi::cardId);
        game.tap("yesBtn");
    }

    void waitOutThePreview() {
        // One card stands for all here: the first one lying face down marks the end of the
        // preview.
        ASSERT_TRUE(game.runUntil([&] { return cards[0]->isFaceDown(); }));
    }
    void turn(int first, int second) { game.tap(*cards[first]).tap(*cards[second]).run(kTurnSeconds); }
    double pairsFound() const { return dynamic_cast<gui::ProgressBar&>(*game.find("progressBar")).value(); }

    MinigameDriver game;
    /// Sorted, so that 0 and 1 are a pair, then 2 and 3.
    std::vector<UIFFCardLi*> cards;
};

TEST_F(CardPairs, ThePreviewTakesNoTapsAndIsNotCounted) {
    EXPECT_EQ(game.textOf("timeTf"), "00:05");
    // These two are a true pair, so a tap let through would show up as progress.
    turn(0, 1);
    EXPECT_EQ(pairsFound(), 0);

    waitOutThePreview();
    for (int i = 0; i < 20; i += 2)
        turn(i, i + 1);
    EXPECT_EQ(pairsFound(), 10);
    // Ten pairs but nine sounds, as the last pair ends the game instead.
    EXPECT_EQ(game.timesHeard("wow"), 9);
    EXPECT_EQ(game.textOf("descTf"), localizedFormat("ffl_win", 4));
}

TEST_F(CardPairs, AMismatchTurnsBackWhileAThirdCardStartsANewPair) {
    waitOutThePreview();
    turn(0, 2);
    EXPECT_EQ(game.timesHeard("wrong"), 1);

    game.tap(*cards[0]); // still turning back
    turn(4, 5);
    EXPECT_EQ(pairsFound(), 1);
    game.run(0.3);
    EXPECT_TRUE(cards[0]->isFaceDown());
    EXPECT_TRUE(cards[2]->isFaceDown());
}

TEST_F(CardPairs, TappingTheWaitingCardWhileItsPartnerTurnsDoesNothing) {
    waitOutThePreview();
    game.tap(*cards[0]).run(kTurnSeconds);
    // Card 0 is already up and waiting when it is tapped again during card 1's turn. That tap must
    // neither turn it back nor count as a choice, and the two still make a pair.
    turn(1, 0);
    game.tap(*cards[1]);
    turn(2, 3);
    game.run(1);
    EXPECT_EQ(pairsFound(), 2);
    EXPECT_EQ(game.timesHeard("wrong"), 0);
    EXPECT_FALSE(cards[0]->isFaceDown());
}

TEST_F(CardPairs, TheLastCardTurningAsTimeRunsOutComesTooLate) {
    waitOutThePreview();
    for (int i = 0; i < 18; i += 2)
        turn(i, i + 1);
    ASSERT_TRUE(game.runUntil([&] { return game.textOf("timeTf") == "00:01"; }, 200));
    game.run(0.8);
    // About one second is left at 00:01. After 0.8 of it the last pair needs another 0.35, and
    // 1.15 is past the end, so the tenth pair is not counted.
    turn(18, 19);

    EXPECT_EQ(pairsFound(), 9);
    EXPECT_EQ(game.textOf("descTf"), localized("ffl_lose"));
    game.tap("yesBtn");
    game.expectReturn(false);
}

TEST(CardDeal, NeedsAsManyDifferentIdsAsPairs) {
    const EngineDriver driver;
    // Four rows but only three different ids. The repeated 2 counts once, so three pairs can be
    // dealt and a fourth throws.
    const std::vector<TXCsvEquipment> rows{{.id = 1}, {.id = 2}, {.id = 2}, {.id = 3}};

    std::vector<int> cards = dealPairs(rows, 3);
    std::ranges::sort(cards);
    EXPECT_EQ(cards, (std::vector{1, 1, 2, 2, 3, 3}));
    EXPECT_THROW(dealPairs(rows, 4), std::length_error);
}

} // namespace
} // namespace lk
