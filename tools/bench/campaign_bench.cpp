#include <benchmark/benchmark.h>

#include "game/data/stages/stage_data.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/save/places/player_vehicle_data.h"
#include "support/campaign_test.h"

namespace velmora {

namespace {

// The last hex of the largest level, which has a map of the largest size.
class LargestStage : public CampaignTest {
 public:
  LargestStage() {
    SetUp();
    area = StartLevel(CampaignType::HauntedWoods, 3, 1);
    hex = area->GetCampaign()->HexMap()->hexes.back();
    hex->level = 60;
  }

  Ref<ExploreSceneInputDto> Generate() { return GenerateStage(area, hex); }

 private:
  void TestBody() override {}

  Ref<RandomArea> area;
  Ref<CampaignMapHexData> hex;
};

// The map and the stage. Budget: 20 ms.
void CampaignStage(benchmark::State& state) {
  LargestStage stage;
  for (auto _ : state) benchmark::DoNotOptimize(stage.Generate());
}
BENCHMARK(CampaignStage)->Unit(benchmark::kMillisecond)->Iterations(100);

// From the start to the farthest enemy, or to a corner of the wall that nothing leads to. Budget: 2 ms.
void CampaignPath(benchmark::State& state) {
  LargestStage stage;
  const auto input = stage.Generate();
  OverworldMap& map = *input->map;
  map.SetMapVisible();
  const OverworldLocation start = input->stageData->startLocation;
  const auto enemies =
      Select(input->stageData->stageStates.front()->victoryConditions, &OverworldVictoryCondition::location);
  const OverworldLocation goal = state.range(0)
                                     ? MaxBy(enemies, [&](const auto& enemy) { return start.Distance(enemy); })
                                     : OverworldLocation(map.MapID());
  for (auto _ : state) benchmark::DoNotOptimize(map.GetPath(start, goal));
}
BENCHMARK(CampaignPath)->ArgName("reachable")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace velmora
