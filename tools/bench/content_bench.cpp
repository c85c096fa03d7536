#include <benchmark/benchmark.h>

#include "core/build_paths.h"
#include "game/data/content/content_store.h"
#include "game/data/content/static_data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/progress/seasons/season_config.h"
#include "game/rewards/tables/reward_tables.h"
#include "game/shop/summons/summon_definitions.h"

namespace velmora {
namespace {

// The static data, and the large assets that a starting game asks for at once. Budget: 100 ms.
void LoadContent(benchmark::State& state) {
  for (auto _ : state) {
    const ContentStore store(BuildPaths::ContentDir());
    benchmark::DoNotOptimize(LoadStaticData(store));
    benchmark::DoNotOptimize(RewardTables::Load(store));
    benchmark::DoNotOptimize(store.Load<SummonDefinitions>("data/summons"));
    benchmark::DoNotOptimize(store.Load<LocalSeasons>("data/seasons"));
  }
}
BENCHMARK(LoadContent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
