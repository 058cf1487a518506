#include "foundation/GameFacade.h"
#include "model/DinerModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "support/app/Monkey.h"
#include "support/model/PreparedSaves.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace lk {
namespace {

/// Games played in turn, each from a seed of its own, with a calm player taking over at the end of each.
constexpr long kEventsPerGame = 20'000;

long envOr(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::stol(value) : fallback;
}

/// LANTERN_EVENTS (a million by default) and LANTERN_SEED, the first game's seed, change the run.
TEST(Monkey, AMillionEventsBreakNothing) {
    const long events = envOr("LANTERN_EVENTS", 1'000'000);
    const auto first = static_cast<std::uint64_t>(envOr("LANTERN_SEED", 1000));
    long done = 0;
    for (std::uint64_t seed = first; done < events; ++seed) {
        const long these = std::min(kEventsPerGame, events - done);
        // Every third game begins at the consent question, the others in a restaurant of some size.
        auto game = seed % 3 == 0
                        ? std::make_unique<GameDriver>(HeadlessPlatform::Settings{.seed = seed}, GameDriver::FirstRun{})
                        : std::make_unique<GameDriver>(HeadlessPlatform::Settings{.seed = seed},
                                                       furnishedRestaurant(1 + static_cast<int>(seed % 25)));
        Monkey monkey(*game, seed);
        try {
            monkey.play(these);
            monkey.handOver();
        } catch (const std::exception& error) {
            game->savePicture(fmt::format("Monkey.{}.png", seed));
            FAIL() << "LANTERN_SEED=" << seed << " LANTERN_EVENTS=" << these << " repeats it: " << error.what()
                   << "\n(tutorial step " << GameFacade::mNewbeGuide->curStepId() << ", "
                   << GameFacade::mDiner->getCash() << " coins)";
        }
        // Errors that were logged fail the test when the game goes.
        game.reset();
        if (testing::Test::HasFailure())
            FAIL() << "LANTERN_SEED=" << seed << " LANTERN_EVENTS=" << these << " logged an error";
        done += these;
        const Monkey::Tally& tally = monkey.tally();
        std::cout << fmt::format("seed {}: {} events, {} days, {} restarts; {} events in all\n", seed, tally.events,
                                 tally.days, tally.restarts, done);
        std::cout.flush();
    }
}

} // namespace
} // namespace lk
