/*
 * Checks the chart panel's seven bars, their weekday titles, values and heights, against profits
 * booked straight into the statistics. Both tests let the bars grow for a second before measuring
 * them, and a full bar is 180 high.
 */
#include "StillRestaurant.h"
#include "engine/gui/Widgets.h"
#include "model/DayModel.h"
#include "model/StatsModel.h"

namespace lk {
namespace {

using Texts = std::vector<std::string>;
using Heights = std::vector<long>;

class ChartsPanel : public StillRestaurant {
protected:
    /// One day for each, beginning with today.
    static void bookProfits(const std::vector<int>& profits) {
        // The first element is told by its address, not its value, so a repeated profit still gets
        // a day of its own. Nine profits move today on by eight days.
        for (const int& profit : profits) {
            if (&profit != &profits.front()) {
                GameFacade::mDay->setToday(GameFacade::mDay->getToday() + 1);
                GameFacade::mDiner->startDayCelue();
                GameFacade::mDiner->startDay();
            }
            GameFacade::mStats->changeTodayStats([profit](StatsVO& today) { today.chunlirun = profit; });
        }
    }

    Texts texts(const std::string& name) const {
        Texts texts;
        for (int i = 0; i < 7; ++i)
            texts.push_back(game.textOf("pillar" + std::to_string(i) + "/" + name));
        return texts;
    }

    Heights heights() const {
        Heights heights;
        for (int i = 0; i < 7; ++i)
            heights.push_back(std::lround(game.find("pillar" + std::to_string(i) + "/pillar")->height()));
        return heights;
    }
};

TEST_F(ChartsPanel, TheFirstDayShowsItsCashBeforeSixEmptyDaysAndSwitchingStartsTheBarsAgain) {
    GameFacade::mStats->saveStatsToday();
    game.tap("bbBtn").run(1);
    EXPECT_EQ(texts("title"), (Texts{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
    EXPECT_EQ(texts("valTf").front(), std::to_string(GameFacade::mDiner->getCash()));
    EXPECT_EQ(heights(), (Heights{180, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(game.sees("greenBtn0"));
    EXPECT_FALSE(game.sees("btn0"));

    game.tap("btn4");
    // Read right after the tap, while the bar is still under half its full height: it has started
    // again from the bottom.
    EXPECT_LT(heights().front(), 90);
    EXPECT_FALSE(game.sees("greenBtn0"));

    // The wages are still growing; nobody has run away.
    game.tap("btn7").run(1);
    EXPECT_EQ(heights(), Heights(7, 0));
}

// Nine days end on a Tuesday, so the window runs from Wednesday and leaves out both 9000s, which
// must not affect the scale. The span is 500 - (-100) = 600 for a height of 180: a profit of 0
// lies 100 above the lowest and gets 100 / 600 * 180 = 30, and -40 gets 18.
TEST_F(ChartsPanel, ShowsTheLastSevenDaysAndMeasuresALossFromTheLowest) {
    bookProfits({9000, 9000, -100, 0, 100, 200, 500, -40, 20});
    game.tap("bbBtn").tap("btn3").run(1);
    EXPECT_EQ(texts("title"), (Texts{"Wed", "Thu", "Fri", "Sat", "Sun", "Mon", "Tue"}));
    EXPECT_EQ(texts("valTf"), (Texts{"-100", "0", "100", "200", "500", "-40", "20"}));
    EXPECT_EQ(heights(), (Heights{0, 30, 60, 90, 180, 18, 36}));
}

} // namespace
} // namespace lk
