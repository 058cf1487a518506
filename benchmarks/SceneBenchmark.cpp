#include "engine/core/Engine.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/DrawList.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "model/DayModel.h"
#include "model/StatsModel.h"
#include "scene/DinerSceneView.h"
#include "support/app/GameDriver.h"
#include "support/model/PreparedSaves.h"

#include <benchmark/benchmark.h>

namespace lk {
namespace {

constexpr int kHighestLevel = 25;

std::size_t peopleOnFloor() {
    return GameFacade::vDiner->baixingList().size() + GameFacade::vDiner->staffOnFloor().size();
}

/// Fills the largest restaurant up in turbo mode, then times a turbo frame of it, its update and draw list,
/// followed by `afterFrame(list)`.
template <class AfterFrame>
void timeBusyFrames(benchmark::State& state, const AfterFrame& afterFrame) {
    constexpr double kSecondsToFillUp = 20;
    GameDriver game(furnishedRestaurant(kHighestLevel));
    GameFacade::vDiner->setTurboMode(true);
    game.run(kSecondsToFillUp);

    DrawList list;
    for ([[maybe_unused]] const auto _ : state) {
        game.step();
        engine().draw(list);
        afterFrame(list);
    }
    if (GameFacade::mDay->dayPhrase() != DayPhrase::yingye || GameFacade::mDay->getToday() != 1)
        state.SkipWithError("the rush was over before the last frame");
    state.counters["people"] = static_cast<double>(peopleOnFloor());
    state.counters["vertices"] = static_cast<double>(list.vertices().size());
}

/// One turbo frame of the largest restaurant at its fullest: the update and the draw list, not the pixels.
void BusyFrame(benchmark::State& state) {
    timeBusyFrames(state, [](const DrawList&) {});
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2400);

/// The same frames, compared with the frame before and cut into the parts that a window paints again.
void BusyFrameCompared(benchmark::State& state) {
    Damage damage;
    DrawList part;
    double areas = 0;
    double triangles = 0;
    double batches = 0;
    double pixels = 0;
    timeBusyFrames(state, [&](const DrawList& list) {
        damage.compare(list, Vec2i(engine().screen().size));
        for (const RectInt& area : damage.areas())
            pixels += static_cast<double>(area.width) * area.height;
        part.beginPart(list, damage.areas(), DrawList::Layers::kAboveGround);
        triangles += static_cast<double>(part.indices().size()) / 3;
        batches += static_cast<double>(part.batches().size());
        areas += static_cast<double>(damage.areas().size());
    });
    for (auto [name, sum] :
         {std::pair("areas", areas), {"pixels", pixels}, {"triangles", triangles}, {"batches", batches}})
        state.counters[name] = benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BusyFrameCompared)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2400);

/// From 09:00 to 22:00 at 60 frames a second, saving to a real file and drawing nothing.
void BusinessDay(benchmark::State& state) {
    for ([[maybe_unused]] const auto _ : state) {
        state.PauseTiming();
        std::optional<GameDriver> game(std::in_place, furnishedRestaurant(static_cast<int>(state.range(0))));
        state.ResumeTiming();

        std::size_t personMinutes = 0;
        while (GameFacade::vDiner->isOpen()) {
            personMinutes += peopleOnFloor();
            game->run(Defines::CLOCK_TIME);
        }

        state.PauseTiming();
        state.counters["people"] = static_cast<double>(personMinutes) / Defines::MINUTES_DAYOFF;
        state.counters["served"] = GameFacade::mStats->todayStats().deliveredClientCount;
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BusinessDay)
    ->Arg(1)
    ->Arg(10)
    ->Arg(kHighestLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
} // namespace lk
