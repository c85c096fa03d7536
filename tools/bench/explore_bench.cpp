#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "core/async/frame_loop.h"
#include "engine/assets/assets.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/scene/scene_manager.h"
#include "game/campaigns/random_area.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/overworld/overworld_map.h"
#include "screens/maps_view/explore/camera/overworld_camera.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "support/campaign_test.h"

namespace velmora {

namespace {

// The map of the last hex of the largest campaign level, the largest map there is.
class LargestMap : public CampaignTest {
 public:
  LargestMap() {
    SetUp();
    const auto area = StartLevel(CampaignType::HauntedWoods, 3, 1);
    const auto hex = area->GetCampaign()->HexMap()->hexes.back();
    hex->level = 60;
    map = GenerateStage(area, hex)->map;
  }

  Ref<OverworldMap> map;

 private:
  void TestBody() override {}
};

constexpr char MAP_SCENE[] = R"(<Scene>
  <Node id="camera" component="Camera OverworldCamera" camera="#self" orthographicSize="5.2"/>
  <Include id="map" template="maps_view/explore_map" cameraToUse="#camera"/>
</Scene>)";

// One frame of the explore map while the camera pans over it: the updates and the draw list, and with `software` also
// the picture that the software renderer paints, once the pictures are rasterised. Budget: 2 ms without it, 8 ms with
// it.
void FrameExplore(benchmark::State& state) {
  const bool software = state.range(0) != 0;
  LargestMap stage;
  const Driver driver({.install = InstallApplication});
  engine::Engine& engine = driver.GetEngine();
  engine.GetAssets().Provide("scenes/explore_bench.xml", MAP_SCENE);
  engine::SceneObject& root = engine.Scenes().Load("ExploreBench")->Root();
  auto& tiles = *root.Find("map")->Get<OverworldMapTilesManager>();
  stage.map->UpdateDiscoverableTiles(stage.map->MapData()->mapEntrance, 5);
  tiles.LoadMap(stage.map, {});
  auto& camera = *root.Find("camera")->Get<OverworldCamera>();
  camera.SetBounds(tiles.MapBounds());
  engine::Offscreen picture(engine);
  engine.Frames().Step();
  picture.Draw();
  float x = 0;
  size_t visible = 0;
  for (auto _ : state) {
    x += 0.05f;
    root.Find("camera")->SetWorldPosition(
        {tiles.MapBounds().min.x + std::fmod(x, tiles.MapBounds().Width()), tiles.MapBounds().Center().y});
    engine.Frames().Step();
    if (software) picture.Draw();
    visible = engine.BuildDrawList().Items().size();
  }
  state.counters["tiles"] = static_cast<double>(stage.map->AllTiles().size());
  state.counters["visible"] = static_cast<double>(visible);
}
BENCHMARK(FrameExplore)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

}  // namespace velmora
