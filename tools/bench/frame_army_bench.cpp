#include <benchmark/benchmark.h>

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "hero_grid_frames.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"

namespace velmora {

namespace {

// The army screen open over the home scene.
class ArmyScreen : public HeroGridScreen {
 public:
  ArmyScreen() {
    LoadScene("HomeScene");
    Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
    auto& controller = home.Resolve<IPartyMgmtUIController>();
    controller.ShowFormation();
    driver.Run(2);
    grid = controller.GetPartyMgmtManager()->AllHeroes()->Grid();
  }
};

// One frame of the army screen while its grid of 500 heroes scrolls: rows recycled and filled, the updates and the draw
// list; with `software` also the picture that the software renderer paints. Budget: 2 ms in a release build without
// it, 8 ms with it.
void FrameArmy(benchmark::State& state) { HeroGridFrames<ArmyScreen>(state); }
BENCHMARK(FrameArmy)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

}  // namespace velmora
