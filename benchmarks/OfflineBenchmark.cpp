#include "engine/services/Assets.h"
#include "foundation/config/ConfigModel.h"
#include "model/MapModel.h"
#include "model/PredictModel.h"
#include "model/SaveRows.h"
#include "support/model/ModelDriver.h"

#include <benchmark/benchmark.h>

namespace lk {
namespace {

/// The largest restaurant after a month away, from the first path search to the commit of the save.
void OfflineReport(benchmark::State& state) {
    constexpr int kMonthSeconds = 30 * 24 * 3600;
    for ([[maybe_unused]] const auto _ : state) {
        state.PauseTiming();
        std::optional<ModelDriver> game(std::in_place);
        game->start(furnishedRestaurant(sheets().levelList.back().level));
        game->step();
        game->platform().shiftWallClock(kMonthSeconds);
        state.ResumeTiming();

        PredictModel prediction;
        const PredictReport report =
            prediction.shouldCalcOfflineEarns() ? prediction.calcOfflineEarns() : PredictReport{};
        saveDb().commit();

        state.PauseTiming();
        if (report.hasAbort || report.passedGameDays != sheets().levelList.back().offlineEarnMaxDays)
            state.SkipWithError("the absence was not played out in full");
        state.counters["orders"] = report.numSuccOrders;
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OfflineReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// The start-up's step that reads and checks the map of every level.
void LoadLevelMaps(benchmark::State& state) {
    ModelDriver game;
    const std::string& lastMap = sheets().levelList.back().resName;
    for ([[maybe_unused]] const auto _ : state) {
        GameFacade::mMap->loadLevelMaps();
        while (!GameFacade::mMap->getLevelMapByResName(lastMap))
            engine().assets().completeLoads();
    }
}
BENCHMARK(LoadLevelMaps)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lk
