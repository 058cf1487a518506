#include "engine/graphics/DrawList.h"
#include "engine/gui/Widget.h"
#include "support/app/GameDriver.h"
#include "support/model/PreparedSaves.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace lk {
namespace {

/// From lifting the finger off the staff button of a restaurant with 25 employees to the first draw list
/// that holds the staff list. The frame's work on the restaurant itself is included.
void OpenPanel(benchmark::State& state) {
    GameDriver game(furnishedRestaurant(25));
    DrawList list;
    for ([[maybe_unused]] const auto _ : state) {
        game.run(1);
        game.press(game.find("ygBtn")->globalBounds().center());

        const auto start = std::chrono::steady_clock::now();
        game.release();
        engine().draw(list);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        if (!game.sees("manageBtn")) {
            state.SkipWithError("the staff list did not open");
            break;
        }
        game.tap("closeButton");
    }
}
// Few enough to fit into one business day.
BENCHMARK(OpenPanel)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lk
