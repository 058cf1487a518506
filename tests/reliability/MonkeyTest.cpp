/*
 * Lets a seeded monkey play at random from three kinds of save: a first run, a running restaurant
 * and a large one. The seed goes to both the game and the monkey, so a failure can be repeated
 * from the number it prints.
 */
#include "support/app/Monkey.h"
#include "support/model/PreparedSaves.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace lk {
namespace {

/// LANTERN_SEED=N repeats one run that failed.
std::vector<std::uint64_t> seeds(std::initializer_list<std::uint64_t> usual) {
    // Replaces the usual seeds in all three tests; text that is not a number makes stoull throw.
    if (const char* seed = std::getenv("LANTERN_SEED"))
        return {std::stoull(seed)};
    return usual;
}

void playWildly(GameDriver& game, std::uint64_t seed, long events) {
    Monkey monkey(game, seed);
    try {
        monkey.play(events);
        monkey.handOver();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "LANTERN_SEED=" << seed << " repeats it: " << error.what();
        game.savePicture(fmt::format("Monkey.{}.png", seed));
        // The tally of a broken run would only add a second, misleading failure.
        return;
    }
    const Monkey::Tally& tally = monkey.tally();
    // Guards against a run that passes because the monkey got stuck and no day went by.
    EXPECT_GT(tally.days, 1) << "seed " << seed;
    std::cout << fmt::format("seed {}: {} events, {} days, {} restarts\n", seed, tally.events, tally.days,
                             tally.restarts);
}

constexpr long kEvents = 1200;

TEST(Monkey, FromTheFirstRunNothingBreaks) {
    for (const std::uint64_t seed : seeds({11})) {
        GameDriver game({.seed = seed}, GameDriver::FirstRun{});
        playWildly(game, seed, kEvents);
    }
}

TEST(Monkey, InARunningRestaurantNothingBreaks) {
    for (const std::uint64_t seed : seeds({21})) {
        GameDriver game({.seed = seed}, tutorialOver());
        playWildly(game, seed, kEvents);
    }
}

TEST(Monkey, InALargeRestaurantNothingBreaks) {
    for (const std::uint64_t seed : seeds({31})) {
        GameDriver game({.seed = seed}, furnishedRestaurant(12));
        playWildly(game, seed, kEvents);
    }
}

} // namespace
} // namespace lk
