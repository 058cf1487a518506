#include "foundation/math/TXPathFinder.h"

#include <benchmark/benchmark.h>

namespace lk {
namespace {

/// Corner to corner of a 20 × 20 room with rows of tables and stools, on a 48 × 48 map.
void PathAcrossRoom(benchmark::State& state) {
    constexpr int kMapSize = 48;
    constexpr RectInt kRoom{14, 13, 20, 20};
    std::vector<char> obstacles(kMapSize * kMapSize);
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y)
            obstacles[x * kMapSize + y] = !kRoom.contains({x, y}) || ((x - kRoom.x) % 3 != 0 && (y - kRoom.y) % 3 == 2);

    TXPathFinder finder;
    finder.SetMapSize(kMapSize, kMapSize);
    finder.SetObsProvider([&](int x, int y) { return obstacles[x * kMapSize + y] != 0; });
    for ([[maybe_unused]] const auto _ : state)
        if (finder.Find(kRoom.x, kRoom.y, kRoom.xMax() - 1, kRoom.yMax() - 1).empty())
            state.SkipWithError("no way across the room");
}
BENCHMARK(PathAcrossRoom)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lk
