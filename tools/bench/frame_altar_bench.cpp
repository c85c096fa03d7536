#include <benchmark/benchmark.h>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/session/signals/general_signals.h"
#include "hero_grid_frames.h"
#include "screens/heroes/altars/altar_views.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"

namespace velmora {

namespace {

// The level-up altar with a hero chosen, so that the grid offers the other 499 behind the XP cell.
class AltarScreen : public HeroGridScreen {
 public:
  AltarScreen() {
    LoadScene("KingdomScene");
    driver.Run(1);
    GetContainer().Resolve<IProjectContextSignalBus>().Fire(
        AltarOpenSignal(AltarType::LevelUp, Me().AllCharacters().back()));
    driver.Run(2);
    grid = driver.GetEngine().Scenes().FindFirst<LevelUpAltarView>()->Grid()->Grid();
  }
};

// One frame of the level-up altar while its grid of 500 heroes scrolls: rows recycled and filled with altar cells, the
// updates and the draw list; with `software` also the picture that the software renderer paints. Budget: 2 ms in a
// release build without it.
void FrameAltar(benchmark::State& state) { HeroGridFrames<AltarScreen>(state); }
BENCHMARK(FrameAltar)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

}  // namespace velmora
