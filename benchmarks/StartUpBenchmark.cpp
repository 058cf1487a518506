#include "engine/core/Engine.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "model/DayModel.h"
#include "scene/DinerSceneView.h"
#include "support/app/GameDriver.h"
#include "support/model/PreparedSaves.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

namespace lk {
namespace {

double heapMiB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

/// From launching the game on a save to its restaurant open for business: the processor's part, which a
/// window adds its frames to. "frames" counts those that the loading took, each a sixtieth of a second
/// in a window.
void StartUp(benchmark::State& state) {
    GameDriver game(furnishedRestaurant(static_cast<int>(state.range(0))));
    double frames = 0;
    for ([[maybe_unused]] const auto _ : state) {
        state.PauseTiming();
        game.quit();
        state.ResumeTiming();
        const double before = game.platform().realSeconds();
        game.start();
        if (!game.runUntil([] { return GameFacade::vDiner && GameFacade::vDiner->isOpen(); }))
            state.SkipWithError("the restaurant never opened");
        frames = (game.platform().realSeconds() - before) / Engine::kFrameSeconds;
    }
    state.counters["frames"] = frames;
}
BENCHMARK(StartUp)->Arg(1)->Arg(25)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// The heap in use, in MiB, after each tenth of a hundred played days: it should stay flat. Decoded
/// pictures count in it, since the headless machine keeps them in memory.
void HundredDays(benchmark::State& state) {
    constexpr int kDays = 100;
    for ([[maybe_unused]] const auto _ : state) {
        GameDriver game(furnishedRestaurant(static_cast<int>(state.range(0))));
        const int first = GameFacade::mDay->getToday();
        state.counters["heap_day0"] = heapMiB();
        for (int day = 1; day <= kDays; ++day) {
            if (!game.runUntil([&] { return GameFacade::mDay->getToday() >= first + day; }, 30 * 60)) {
                state.SkipWithError("a day never ended");
                return;
            }
            if (day % 10 == 0)
                state.counters[fmt::format("heap_day{:03}", day)] = heapMiB();
        }
    }
}
BENCHMARK(HundredDays)->Arg(10)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace lk
