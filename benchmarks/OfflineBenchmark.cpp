#include "engine/services/Assets.h"
#include "foundation/config/ConfigModel.h"
#include "model/DayModel.h"
#include "model/MapModel.h"
#include "model/SaveRows.h"
#include "scene/DinerSceneView.h"
#include "support/app/GameDriver.h"
#include "support/model/ModelDriver.h"

#include <benchmark/benchmark.h>

namespace lk {
namespace {

/// The whole game coming back to the largest restaurant after a month, up to the commit of the save.
void OfflineReport(benchmark::State& state) {
    constexpr int kHighestLevel = 25;
    constexpr int kMonthSeconds = 30 * 24 * 3600;
    std::optional<GameDriver> game;
    for ([[maybe_unused]] const auto _ : state) {
        state.PauseTiming();
        game.emplace(furnishedRestaurant(kHighestLevel));
        const int lastDay = GameFacade::mDay->getToday() + sheets().levelDic[kHighestLevel].offlineEarnMaxDays;
        state.ResumeTiming();

        GameFacade::vDiner->goForeground(kMonthSeconds);
        saveDb().commit();

        if (GameFacade::mDay->getToday() != lastDay)
            state.SkipWithError("the absence was not played out in full");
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
