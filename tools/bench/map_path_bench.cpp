#include <benchmark/benchmark.h>

#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"

namespace velmora {
namespace {

constexpr int32_t MAP_ID = 40;
constexpr int32_t SIDE = 40;

// Across an open field, with a wall before the last row that starts at the given column: at SIDE there is none, at 1 it
// forces a long detour, and at 0 the goal is cut off. Budget: 2 ms.
void MapPath(benchmark::State& state) {
  OverworldMap map(MakeRef<OverworldMapData>(MAP_ID, SIDE, SIDE, OverworldTerrainBaseType::Grass));
  map.SetMapVisible();
  for (auto col = static_cast<int32_t>(state.range(0)); col < SIDE; ++col)
    map.TileAt(SIDE - 2, col)->StaticData()->manuallyBlocked = true;
  for (auto _ : state) benchmark::DoNotOptimize(map.GetPath({0, 0, MAP_ID}, {SIDE - 1, SIDE - 1, MAP_ID}));
}
BENCHMARK(MapPath)->ArgName("wallFrom")->Arg(SIDE)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
